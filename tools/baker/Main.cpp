// ff_baker: draws every picture and synthesizes every sound of the game into an output folder.
//   ff_baker --out DIR [--songs FILE [--stems DIR]] [--only sets|menu|rhyme|play|sounds|songs]
//            [--contact-sheet FILE [--first N --count N]] [--picture-sheet FILE PREFIX]
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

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
    std::string pictureSheet;
    std::string prefix;
    int first = 0;
    int count = 1000;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string number;
        if (a == "--out") {
            if (!value(o.out)) return false;
        } else if (a == "--songs") {
            if (!value(o.songs)) return false;
        } else if (a == "--stems") {
            if (!value(o.stems)) return false;
        } else if (a == "--only") {
            if (!value(o.only)) return false;
        } else if (a == "--contact-sheet") {
            if (!value(o.contactSheet)) return false;
        } else if (a == "--picture-sheet") {
            if (!value(o.pictureSheet) || !value(o.prefix)) return false;
        } else if (a == "--first" || a == "--count") {
            if (!value(number)) return false;
            (a == "--first" ? o.first : o.count) = std::atoi(number.c_str());
        } else {
            return false;
        }
    }
    return !o.out.empty();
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
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr
            << "usage: ff_baker --out DIR [--songs FILE [--stems DIR]] [--only "
               "sets|menu|rhyme|play|sounds|songs] "
               "[--contact-sheet FILE [--first N] [--count N]] [--picture-sheet FILE PREFIX]\n";
        return 2;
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
                WritePictureSheet(options.out, options.pictureSheet, options.prefix);
        } catch (const std::exception& e) {
            std::cerr << "ff_baker: contact sheet: " << e.what() << "\n";
            return 1;
        }
    }
    ReleaseCairoCaches();
    return failures == 0 ? 0 : 1;
}
