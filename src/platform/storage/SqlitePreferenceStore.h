#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SqliteHandle.h"

namespace qv {

enum class CommitPolicy {
  // Writes gather in one transaction that Save() commits. What the game uses.
  Batched,
  // Sabotage: every write commits on its own, so a kill can tear a batch.
  // Exists only so the kill test can prove that it catches torn saves.
  EveryWrite,
};

// Opens the preference store kept in `file` (a full path; the folder is created
// when missing). Never fails: when the file cannot be used an error line says
// why and the store lives in memory for this session.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file, Log& log,
                                                     CommitPolicy policy = CommitPolicy::Batched);
// The second half of OpenPreferenceStore: the store on a file that
// OpenPreferenceFile opened, or in memory when it gave none.
std::unique_ptr<PreferenceStore> StoreOnFile(SqliteDb db, const std::filesystem::path& file, Log& log,
                                             CommitPolicy policy = CommitPolicy::Batched);

// The store on an opened, checked preference file (see OpenPreferenceFile).
// The destructor does not commit: an unsaved batch is rolled back whole, so a
// batch the game had not finished never lands half.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Null, after an error line, when the statements cannot be prepared.
  static std::unique_ptr<SqlitePreferenceStore> Create(SqliteDb db, std::string name, Log& log,
                                                       CommitPolicy policy);

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;
  void SaveWithoutSync() override;
  PreferenceContents Contents() const override;

 private:
  SqlitePreferenceStore(SqliteDb db, std::string name, Log& log, CommitPolicy policy);
  bool PrepareStatements();

  std::optional<PreferenceValue> Find(std::string_view key) const override;
  void Write(std::string_view key, PreferenceValue value) override;

  // Commits the open batch, if any, without syncing.
  void Commit();
  // Runs a write statement inside the open batch.
  void RunWrite(sqlite3_stmt* statement, const char* what);
  void ReportError(const char* what) const;

  // Declared first so that the statements are finalized before it closes.
  SqliteDb db_;
  std::string name_;
  Log& log_;
  CommitPolicy policy_;
  bool unsynced_ = false;  // a commit since the last sync to disk
  SqliteStatement select_;
  SqliteStatement select_all_;
  SqliteStatement exists_;
  SqliteStatement upsert_;
  SqliteStatement delete_;
  SqliteStatement delete_all_;
};

}  // namespace qv
