// ff_baker: draws every picture and synthesizes every sound of the game into an output folder.
//   ff_baker --out DIR [--songs FILE [--stems DIR]] [--only KIND]
//            [--contact-sheet FILE [--first N --count N]] [--picture-sheet FILE PREFIX]
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "BakeTask.h"
#include "ContactSheet.h"
#include "HelpPictures.h"
#include "Icons.h"
#include "ParentTasks.h"
#include "ToyTasks.h"
#include "platform/core/UsableCpus.h"

namespace {

struct Options {
    std::string out;
    std::string only;
    std::string songs;
    std::string stems;
    std::string contactSheet;
    std::vector<std::string> pictureSheet;  // the sheet's file and the pictures' prefix
    int first = 0;
    int count = 1000;
};

void AddOptions(CLI::App& app, Options& o) {
    app.add_option("--out", o.out, "the folder to bake into")->required()->type_name("DIR");
    app.add_option("--songs", o.songs, "the rhyme scenes' song sheets")->type_name("FILE");
    app.add_option("--stems", o.stems, "a folder for the sung voices and their notes apart")
        ->type_name("DIR");
    app.add_option("--only", o.only, "bake one kind of asset alone")
        ->check(CLI::IsMember(
            {"songs", "sets", "menu", "rhyme", "play", "eggs", "toys", "icons", "sounds"}));
    app.add_option("--contact-sheet", o.contactSheet, "a sheet of the baked pictures")
        ->type_name("FILE");
    app.add_option("--first", o.first, "the contact sheet's first picture");
    app.add_option("--count", o.count, "how many pictures the contact sheet shows");
    app.add_option("--picture-sheet", o.pictureSheet, "a sheet of the pictures named PREFIX...")
        ->expected(2)
        ->type_name("FILE PREFIX");
}

// cairo keeps the fonts of its text calls cached for the whole run; handing them back at the
// end keeps the leak checker of the sanitizer builds quiet.
void ReleaseCairoCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ff::baker;
    CLI::App app{"ff_baker: draws every picture and synthesizes every sound of the game"};
    Options options;
    AddOptions(app, options);
    // A wrong command line ends the baker with status 2, as command-line programs do.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int printed = app.exit(e);
        return printed == 0 ? 0 : 2;
    }
    auto start = std::chrono::steady_clock::now();
    AssetLog log(options.out);
    TaskList tasks;
    auto add = [&](const std::string& kind, TaskList more) {
        if (options.only.empty() || options.only == kind)
            for (auto& t : more) tasks.push_back(std::move(t));
    };
    // The songs take longest, so they start first and the pictures fill the other threads.
    if (options.only.empty() || options.only == "songs")
        add("songs", SongTasks(options.songs, options.stems));
    add("sets", CharacterSetTasks());
    add("menu", MenuTasks());
    add("menu", ParentTasks());
    add("rhyme", RhymeTasks());
    add("play", PlayTasks());
    add("play", HelpTasks());
    add("eggs", EggTasks());
    add("toys", ToyTasks());
    add("icons", IconTasks());
    add("sounds", SoundTasks());
    add("sounds", CallTasks(options.songs, options.stems));
    int failures = RunTasks(tasks, log, static_cast<unsigned>(ff::UsableCpus()));
    if (options.only.empty()) log.WriteManifest();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "ff_baker: " << log.PictureCount() << " pictures, " << log.SoundCount()
              << " sounds in " << seconds << " s\n";
    if (!options.contactSheet.empty() || !options.pictureSheet.empty()) {
        try {
            if (!options.contactSheet.empty())
                WriteContactSheet(options.out, options.contactSheet, options.first, options.count);
            if (!options.pictureSheet.empty())
                WritePictureSheet(options.out, options.pictureSheet[0], options.pictureSheet[1]);
        } catch (const std::exception& e) {
            std::cerr << "ff_baker: contact sheet: " << e.what() << "\n";
            return 1;
        }
    }
    ReleaseCairoCaches();
    return failures == 0 ? 0 : 1;
}
