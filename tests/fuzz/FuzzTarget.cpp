// One libFuzzer target: the entry named by QUORVEX_FUZZ_ENTRY (scripts/fuzz
// builds one program per entry). A broken promise stops the run as a crash
// does, so the input is kept.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem =
      fuzz::QUORVEX_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "fuzz: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
