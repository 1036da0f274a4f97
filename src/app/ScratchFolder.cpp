/*
 * Makes a uniquely named folder with mkdtemp and deletes it recursively on destruction; any
 * failure leaves path_ empty, and then nothing is deleted.
 */
#include "app/ScratchFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

ScratchFolder::ScratchFolder() {
  std::error_code unknown;
  const std::filesystem::path base = std::filesystem::temp_directory_path(unknown);
  if (unknown) return;
  std::string pattern = (base / "quorvex-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}
