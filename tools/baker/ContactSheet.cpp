// Contact sheet: one row of five members (and dad's shadow) per family, labelled.
#include "ContactSheet.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Canvas.h"
#include "CharacterSets.h"
#include "Figure.h"
#include "Shapes.h"
#include "WebpFile.h"

namespace ff::baker {

namespace {
// With these sizes a family takes 576 pixels, its column 592 with the gap, and its row 96 + 18 +
// 16 = 130.
constexpr int kCell = 96, kLabel = 18, kColumns = 3, kGap = 16;
constexpr int kFamilyWidth = 6 * kCell;
}  // namespace

// Needs the pictures under `bakedRoot` to be baked already, and throws on the first one that fails
// to load, so no sheet is written then. `firstSet` must not be negative, since it indexes the sets
// directly.
void WriteContactSheet(const std::filesystem::path& bakedRoot, const std::filesystem::path& file,
                       int firstSet, int setCount) {
    auto sets = CharacterSets();
    // The range is cut at the last set: with 74 sets, firstSet 70 and setCount 10 give 4 families
    // in 2 rows. A start past the end gives a blank sheet one row high.
    int last = std::min<int>(static_cast<int>(sets.size()), firstSet + setCount);
    int count = std::max(0, last - firstSet);
    int rows = (count + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * (kFamilyWidth + kGap), std::max(1, rows) * (kCell + kLabel + kGap));
    cairo_t* cr = sheet.Cr();
    Use(cr, Hex(0xdde6f0));
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    for (int k = 0; k < count; ++k) {
        const CharacterSet& set = sets[static_cast<size_t>(firstSet + k)];
        // Half a gap goes before each family, so the outer margins match. For k = 4 (column 1, row
        // 1) the corner is x 600, y 138.
        double x0 = (k % kColumns) * (kFamilyWidth + kGap) + kGap / 2.0;
        double y0 = (k / kColumns) * (kCell + kLabel + kGap) + kGap / 2.0;
        Use(cr, kInk);
        cairo_move_to(cr, x0, y0 + 13);
        std::string label =
            std::to_string(firstSet + k) + " " + set.name + " (" + set.category + ")";
        cairo_show_text(cr, label.c_str());
        for (int m = 0; m < 6; ++m) {
            std::string member = m < 5 ? kMemberFiles[static_cast<size_t>(m)] : "dad_shadow";
            auto picture = bakedRoot / "pictures" / "sets" / set.name / member;
            cairo_surface_t* img = ReadBakedPicture(picture);
            // Cairo reports failure through the surface's status, and the surface must be released
            // by hand before the throw.
            if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(img);
                throw std::runtime_error("missing " + picture.string());
            }
            // Limits the translate and scale below to this cell; otherwise they would add up from
            // picture to picture.
            SavedState keep(cr);
            cairo_translate(cr, x0 + m * kCell, y0 + kLabel);
            cairo_rectangle(cr, 1, 1, kCell - 2, kCell - 2);
            Use(cr, Hex(0xf6f8fb));
            cairo_fill(cr);
            // Scaled only after the tile is filled, because the tile is measured in sheet pixels.
            // At 0.375 a 256 pixel picture just fills the cell.
            cairo_scale(cr, kCell / 256.0, kCell / 256.0);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_surface_destroy(img);
        }
    }
    sheet.WritePng(file);
}

void WritePictureSheet(const std::filesystem::path& bakedRoot, const std::filesystem::path& file,
                       const std::string& prefix) {
    nlohmann::json manifest = nlohmann::json::parse(std::ifstream(bakedRoot / "manifest.json"));
    std::vector<std::string> names;
    for (const auto& p : manifest["pictures"]) {
        std::string name = p["name"];
        // Searching backwards from position 0 can match only at the start; an empty prefix keeps
        // every name.
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    constexpr int cell = 280, columns = 5;
    int rows = std::max<int>(1, (static_cast<int>(names.size()) + columns - 1) / columns);
    Canvas sheet(columns * cell, rows * (cell + kLabel));
    cairo_t* cr = sheet.Cr();
    for (int y = 0; y < sheet.Height(); y += 20)
        for (int x = 0; x < sheet.Width(); x += 20) {
            cairo_rectangle(cr, x, y, 20, 20);
            Use(cr, ((x + y) / 20) % 2 ? Hex(0xcfd6e0) : Hex(0xe6ebf2));
            cairo_fill(cr);
        }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    for (size_t k = 0; k < names.size(); ++k) {
        double x0 = static_cast<double>(k % columns) * cell;
        double y0 = static_cast<double>(k / columns) * (cell + kLabel);
        cairo_surface_t* img = ReadBakedPicture(bakedRoot / "pictures" / names[k]);
        int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        // Pictures are only ever shrunk, never enlarged: 540x270 gets scale 0.5 and is centred
        // with margins of 5 and 72.5 pixels.
        double scale = std::min(1.0, (cell - 10.0) / std::max(w, h));
        {
            SavedState keep(cr);
            cairo_translate(cr, x0 + (cell - w * scale) / 2, y0 + kLabel + (cell - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
        }
        cairo_surface_destroy(img);
        Use(cr, kInk);
        cairo_move_to(cr, x0 + 6, y0 + 14);
        // The label gives the baked size, not the shrunken one.
        std::string label = names[k] + " " + std::to_string(w) + "x" + std::to_string(h);
        cairo_show_text(cr, label.c_str());
    }
    sheet.WritePng(file);
}

}  // namespace ff::baker
