// What start-up and the road of a lesson cost in the program itself, without drawing:
// start-up builds page 1 twice, page 2 and the player window twice.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/Control.h"
#include "framework/Runtime.h"
#include "framework/headless/HeadlessBackend.h"
#include "pages/Pages.h"
#include "shell/Program.h"
#include "shell/Video.h"

namespace {

std::filesystem::path MakeDisc() {
  const auto disc = std::filesystem::temp_directory_path() / "kelvora_bench_disc";
  const auto resources = disc / "KelvoraPlayer.app" / "Contents" / "Resources";
  std::filesystem::create_directories(resources);
  std::filesystem::create_directories(disc / "VIDEO");
  for (const char* name : {"DVDCOVER.JPG", "logo_kelvora.jpg", "logo_cvn.jpg", "teacher.jpg"})
    std::ofstream(resources / name, std::ios::binary) << "\xFF\xD8\xFF";
  for (const char* code : {"_0", "0102"})
    std::ofstream(disc / "VIDEO" / (std::string(code) + ".mov")) << "moov";
  return disc;
}

void Start(const std::filesystem::path& disc) {
  auto& backend = fw::headless::InstallHeadless();
  backend.executable = disc / "KelvoraPlayer.app" / "Contents" / "MacOS" / "KelvoraPlayer";
  kelvora::ProgramStart();
}

void Finish() {
  kelvora::FinaliseModules();
  fw::Runtime::shutdown();
}

void BM_StartUp(benchmark::State& state) {
  const auto disc = MakeDisc();
  for (auto _ : state) {
    Start(disc);
    Finish();
  }
}
BENCHMARK(BM_StartUp);

void BM_BuildPageOne(benchmark::State& state) {
  const auto disc = MakeDisc();
  Start(disc);
  for (auto _ : state) {
    // As a handler would: the closed page is destroyed when it returns.
    fw::Runtime::get().guard([] {
      kelvora::MenuInstance().Close();
      benchmark::DoNotOptimize(&kelvora::MenuInstance());
    });
  }
  Finish();
}
BENCHMARK(BM_BuildPageOne);

// Back to page 1, a lesson click, back again: two player windows built and closed.
void BM_LessonRoundTrip(benchmark::State& state) {
  const auto disc = MakeDisc();
  Start(disc);
  auto back = []() -> fw::PushButton& {
    return kelvora::VideoInstance().control<fw::PushButton>("BtnRitornoMenu");
  };
  fw::headless::Action(back());
  for (auto _ : state) {
    fw::headless::MouseDown(kelvora::MenuInstance().control<fw::StaticText>("lezione02"));
    fw::headless::Action(back());
  }
  Finish();
}
BENCHMARK(BM_LessonRoundTrip);

}  // namespace

BENCHMARK_MAIN();
