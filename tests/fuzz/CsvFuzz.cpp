// The table reader and the cell conversions take any text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/CSVReader.h"
#include "data/CellConvert.h"
#include "engine/text/Csv.h"

// Every result is thrown away: an input fails only through a crash, a sanitizer report or an
// exception that leaves this function. The conversions must therefore get through a cell that is
// no number, and an empty text too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const rusket::CSVRow& row : rusket::CSVReader::Parse(text))
    for (std::size_t i = 0; i < row.Size(); ++i) {
      const std::string& cell = row.Cell(i);
      (void)rusket::ObjectToInt(cell);
      (void)rusket::ObjectToLong(cell);
      (void)rusket::ObjectToFloat(cell);
      (void)row.Find(row.ColumnName(i));
    }
  (void)rusket::CSVReader::ParseForDictionary(text);
  (void)rk::ParseCsv(text);
  return 0;
}
