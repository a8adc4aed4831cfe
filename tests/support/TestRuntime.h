// Helpers for tests: a bare headless runtime over a scratch asset directory, with whatever
// behaviours and scenes the test gives it.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ScratchDir.h"
#include "platform/core/Calendar.h"
#include "platform/core/PreferenceStore.h"
#include "platform/headless/FileDecoder.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Runtime.h"

namespace ff::test {

// The moment every test's game sees unless the test is about the calendar (the build's
// FF_TEST_DATE): a day of no season, so nothing a test checks hangs on the day it runs.
inline constexpr const char* kTestDate = FF_TEST_DATE;

// A runtime with no window, no sound, preferences in memory and whatever
// behaviours the test registers; scenes are written by the test.
class TestRuntime {
  public:
    explicit TestRuntime(glm::ivec2 screen = {1280, 720}) : host(screen), prefs("", log) {}
    virtual ~TestRuntime() = default;

    BehaviourRegistry registry;

    Runtime& Get() {
        if (!runtime) {
            RuntimeConfig config;
            config.assetDir = dir.Path();
            config.seed = 7;
            config.mute = true;
            config.decoder = std::make_shared<FileDecoder>();
            runtime = std::make_unique<Runtime>(config, registry, host, nullptr, nullptr, prefs);
            runtime->SetCalendar(std::make_unique<FixedCalendar>(*ParseLocalDate(kTestDate)));
            runtime->GetLog().Capture(true);
            Provide(*runtime);
        }
        return *runtime;
    }
    void WriteScene(const std::string& name, const nlohmann::json& objects) {
        std::filesystem::create_directories(dir.Path() / "scenes");
        std::ofstream(dir.Path() / "scenes" / (name + ".json"))
            << nlohmann::json{{"name", name}, {"objects", objects}}.dump(1);
    }
    void WriteTemplate(const std::string& name, const nlohmann::json& object) {
        std::filesystem::create_directories(dir.Path() / "templates");
        std::ofstream(dir.Path() / "templates" / (name + ".json")) << object.dump(1);
    }
    // Advances whole frames of 1/60 s until `seconds` of game time have passed.
    void Run(double seconds) {
        double end = Get().Time() + seconds - 1e-9;
        while (Get().Time() < end) Get().Frame(1.0 / 60.0);
    }
    const std::filesystem::path& AssetDir() const { return dir.Path(); }

  protected:
    // Where a helper of a higher layer hands the new runtime the services its behaviours
    // reach; the engine's own behaviours need none.
    virtual void Provide(Runtime&) {}
    // Ends the runtime while what a helper of a higher layer gave it still lives.
    void Close() { runtime.reset(); }

  private:
    ScratchDir dir;
    HeadlessHost host;
    Log log;
    PreferenceStore prefs;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace ff::test
