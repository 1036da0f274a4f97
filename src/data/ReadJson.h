#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The container of one table file: its records in file order. A table type is
// a DataJsonBase of one record type R, where R names its fields through a
// static RecordFields<R>& Fields().
template <class T>
class DataJsonBase {
 public:
  using Record = T;
  std::vector<T> Data;
};

// A table read from text, with one line for each thing that was wrong.
template <class Table>
struct TableRead {
  // None when the text is not a table at all; records that could not be read
  // are left out of it.
  std::unique_ptr<Table> table;
  std::vector<std::string> errors;
};

// The loader of the game's read-only JSON tables ("Json/<name>" among the
// resources). The file is one object whose key "Data" holds the records.
class ReadJson {
 public:
  // Loads and parses the table anew on every call. None when there is no
  // such resource (with no error line: the caller decides) or when the text
  // is not a table (with an error line naming the file). A caller that
  // writes its own line for a table it cannot have passes `problem`, which
  // then says why ("is missing or unreadable", "is not valid JSON") and that
  // line is not written; records left out still get a line each.
  template <class Table>
  static std::unique_ptr<Table> GetT(std::string_view name, std::string* problem = nullptr) {
    const std::string path = "Json/" + std::string(name);
    std::optional<std::string> text = LoadText(path);
    if (!text) {
      if (problem) *problem = "is missing or unreadable";
      return nullptr;
    }
    TableRead<Table> read = Parse<Table>(*text);
    for (size_t i = 0; i < read.errors.size(); ++i) {
      // Without a table the first error says why.
      if (problem && !read.table && i == 0) {
        *problem = read.errors[i];
      } else {
        LogError(path, read.errors[i]);
      }
    }
    return std::move(read.table);
  }

  // The whole reading of a table's text, without resources or logging.
  template <class Table>
  static TableRead<Table> Parse(std::string_view text) {
    using Record = typename Table::Record;
    TableRead<Table> read;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
      read.errors.push_back("is not valid JSON");
      return read;
    }
    const auto data = doc.find("Data");  // end() for anything but an object
    if (data == doc.end() || !data->is_array()) {
      read.errors.push_back("expected an object with a \"Data\" list");
      return read;
    }
    read.table = std::make_unique<Table>();
    read.table->Data.reserve(data->size());
    for (size_t i = 0; i < data->size(); ++i) {
      Record record;
      if (std::string error = Record::Fields().Read((*data)[i], record); !error.empty()) {
        read.errors.push_back("Data[" + std::to_string(i) + "]: " + error + "; the record is left out");
        continue;
      }
      read.table->Data.push_back(std::move(record));
    }
    return read;
  }

 private:
  static std::optional<std::string> LoadText(const std::string& path);
  static void LogError(const std::string& path, const std::string& error);
};
