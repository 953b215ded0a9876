#pragma once

#include "lcd/LcdMatrix.h"
#include "patterns/PatternFileKind.h"
#include "patterns/PictureImport.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What tells one kind of pattern from the other wherever the window works with it: the size and
// count of its patterns, the cells they are drawn in, the file kind they are kept in and their names.
struct TPatternKind {
    kalivo::TPictureKind Picture;
    int Count;
    int Columns;
    int Rows;
    QSize EditCell;  // a cell of the editing matrix, grid line included
    QSize SmallCell; // a cell of each pattern's small picture
    kalivo::TPatternFileKind FileKind;
    QString DefaultExt;
    QString Filter; // entries as "description|pattern|description|pattern"
    // The pattern file's text of the patterns, and the patterns of a pattern file's text.
    std::string (*Format)(std::span<const kalivo::TLcdMatrix> patterns);
    std::vector<kalivo::TLcdMatrix> (*Parse)(std::string_view text);
    // The patterns a picture shows; throws kalivo::TPictureError for any other picture.
    std::vector<kalivo::TLcdMatrix> (*FromPicture)(std::span<const std::uint8_t> bytes);
    QStringList Names; // the patterns' labels, "Sunday (SU)" or "Digit 0"
    QStringList PictureNames; // the small pictures' accessible names
    QString EditorName; // the editing matrix's accessible name
    QString Several; // the patterns as a help or tooltip names them all: "seven day patterns"
};

[[nodiscard]] const TPatternKind& DayKind();
[[nodiscard]] const TPatternKind& DigitKind();
