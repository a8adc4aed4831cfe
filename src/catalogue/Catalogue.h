// Building the catalogue of character sets: a table of the columns kAttributes names, one
// row a set, filled once at start-up and never changed after.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/DataTable.h"
#include "platform/media/Picture.h"

namespace ff {

class Log;

// A catalogue with its 15 columns and no rows.
std::unique_ptr<DataTable> DataGen();
// Appends one set as the new last row, its ID its position. characterSprites is in
// picture-list order: baby, baby shadow, brother, brother shadow, dad, dad shadow, mom,
// mom shadow, sister, sister shadow; missing entries are stored as no value. Throws for a
// table without the catalogue's columns.
void Add_Main(DataTable& catalogue, const std::string& familyName, const std::string& categoryName,
              const std::vector<Sprite>& characterSprites, bool HideNSeek);
// Writes a line for each row without a value in column index, or one line saying there is
// none.
void CheckForNullValues(const DataTable& catalogue, int index, Log& log);

}  // namespace ff
