/*
 * Keeps the tool's general help and the help of its commands as raw string literals, viewed
 * without a copy and valid for the program's whole run. Each literal is the text itself: it starts
 * right at "Usage: ", its lines must not be indented to match the code around them, and a closing
 * parenthesis followed by a double quote would end it early. The texts state defaults, ranges and
 * exit statuses that functions such as RunImport and RunMake carry out, so a change of behaviour
 * belongs in both places. kTool sums up the commands, so a new command or argument needs its entry
 * there too.
 */
#pragma once

#include <string_view>

namespace kalivo::cli::help {

// The tool prints each text filled to 80 columns, and the manual page is made from them, so their
// layout is kept to what HelpItems reads: blocks apart by blank lines; paragraphs at the margin;
// "Usage: " lines; entries two spaces in, a term, then its description after two spaces or more
// or on the lines below, further in; other indented lines as a list apart by commas.

inline constexpr std::string_view kTool =
    R"(Usage: kalivo-cli COMMAND [ARGUMENTS]
       kalivo-cli --version

The configurator's file work without its window.

Commands:
  info [--json] CODEFILE      show the blocks and the code database of a code file
  write [OPTIONS] WATCH...    regenerate the wristapp for the watches and patch it, as Write does
  patch CODEFILE [OPTIONS]    patch only the blocks named in a code file
  export-days CODEFILE OUT    save the day patterns of a code file as a .gdw file
  export-digits CODEFILE OUT  save the big digits of a code file as a .gbd file
  preview days|digits SOURCE OUT
                              draw the preview picture of a code file, .gdw or .gbd file
  preview watch N [SOURCE] OUT
                              draw watch N's preview with the patterns of SOURCE
  import days|digits PICTURE OUT
                              save the patterns a BMP or PNG picture shows as a .gdw or .gbd file
  make days (--lang CODE | --labels LIST) [--font 2|3] OUT
                              save day labels drawn in a built-in pixel font as a .gdw file
  make digits --style NAME OUT
                              save the big digits of a built-in style as a .gbd file
  make days|digits --font-family NAME [OPTIONS] OUT
                              the same drawn in an installed font
  make --list                 list the languages and the digit styles
  help [COMMAND]              show this help, or the help of COMMAND

A file argument "-" reads standard input or writes standard output instead of a file, wherever
a code file, a pattern file or a picture is read or written whole.
"--version" prints the tool's version and the wristapp version it works with.

Exit status: 0 done; 1 done, but the wristapp (for patch: a block named) was not patched, and
nothing else changed; 2 bad usage, another writer busy for more than 5 seconds, or an error, with
a message on standard error and nothing changed (what was replaced before it is put back); or a
standard output that failed (a full disk, a closed pipe), found once the command had done its
work; 3 putting files back after an error failed too: a line for each file says whether it holds
its old or its new bytes, and the next write or patch in that folder undoes the rest.

"kalivo-cli COMMAND --help" or "kalivo-cli help COMMAND" describes a command.
)";

// The optional COMMAND chooses between two kinds of text in this header: without it the reader
// gets kTool, with it the command's own constant. There are no options to list, so the text is a
// usage line and one paragraph with no entries.
inline constexpr std::string_view kHelp =
    R"(Usage: kalivo-cli help [COMMAND]

Prints the tool's help, or with COMMAND the same text as "kalivo-cli COMMAND --help".
)";

// The member names and their order here are those InfoJson builds, so renaming or moving a key
// means changing both. The one entry starts its description at column 10, and the lines below it
// start there too, further in than the term at column 2; a line put back at the margin would begin
// a paragraph instead. The filler codes and the limit of 86 describe when LetterCharacter gives
// nullopt, which InfoJson turns into a null "character" beside a "code" that is still given.
inline constexpr std::string_view kInfo =
    R"(Usage: kalivo-cli info CODEFILE
       kalivo-cli info --json CODEFILE

Prints the version, the count of selected watches, the two letters, the seven day patterns and
the ten big digits ("#" lit, "." unlit) of CODEFILE, naming every block that is missing. For a
file that begins with a code database (a template or a regenerated code file), also its header
and record table. A CODEFILE of "-" is read from standard input.

  --json  the same as one JSON object on one line: "file", "version" (such as "2.2"), "count",
          "letters" ("julianDate" and "weekNumber", each with "character" and "code"), "days"
          and "digits" (each pattern an array of rows, each row an array of 0 and 1) and
          "database" ("header" with "allocationSize", "databaseSize", "headerSize" and
          "recordCount", and "records", each with "address" and "size"). A member whose block
          is missing or cut short is null, and "database" is null for a file that does not
          begin with a code database. A "character" is null for a code that shows none: the
          filler codes 72, 74, 75 and 79 to 84, and every code from 86 up, past the table.
)";

// The watch list must keep single spaces inside its lines: two spaces after a number would make
// "1" a term and the name its description. The commas keep the watches apart once the lines are
// filled again. The letter rule matters for codes that show the same character: a code of 90 is
// past the table and reads as a blank, so leaving out --jd keeps 90, while giving a blank writes
// the first code for a blank. Exit status 1 still means regenerated files, whereas 2 means that
// neither they nor the wristapp changed.
inline constexpr std::string_view kWrite =
    R"(Usage: kalivo-cli write [--app-dir DIR] [--wristapp PATH] [--days FILE] [--digits FILE]
                        [--jd C] [--wn C] WATCH...

Does what the configurator's Write does: regenerates kalivo_par_018.bin and kalivo_code_018.bin
in DIR from the templates in DIR/Kalivo for the watches given, in that order, then patches the
wristapp at PATH with the day patterns, the big digits, the two letters and the count.

  --app-dir DIR    the configurator's folder (default: the current folder)
  --wristapp PATH  the installed code file (default: DIR/kalivo_code_018.bin)
  --days FILE      day patterns from a .gdw file instead of those read from PATH ("-": from
                   standard input)
  --digits FILE    big digits from a .gbd file instead of those read from PATH ("-": from
                   standard input)
  --jd C           the letter before the julian date instead of the one read from PATH
  --wn C           the letter before the week number instead of the one read from PATH

A pattern file is known by what it holds, whatever its name: a day-of-week file by its "GDW2"
line or its day fields, a big-digit file by its "GBD1" line or its rows of "#" and ".". A file
of the other kind or of neither is refused, and nothing is written: exit status 2.

A WATCH is a number from 1 to 10 or a watch's name, in any case and as far as it is needed to
tell the watch from the others ("big time", "dice"):
  1 Analog watch, 2 Vertical binary watch, 3 Big time watch, 4 Horizontal binary watch,
  5 Snake watch, 6 Big binary watch, 7 Big analog watch, 8 Dual time zone watch,
  9 Dice watch, 10 100th minute watch.
A letter is one character that the watch can show, such as D, W or a euro sign. A letter given
is written as the watch's first code for it, even where the code read shows that character (a
second "$", or a blank for a code past the table); a letter not given keeps the very code read.

Standard output receives the lines of the message list, nothing else. When PATH is not an
accepted wristapp, is gone since it was read, or holds no block to patch, the files are still
regenerated, nothing is patched and the exit status is 1. The two files and the wristapp are
replaced together or not at all: a wristapp that cannot be replaced (one in a folder that takes
no new file, a failed write) leaves the regenerated files as they were too, exit status 2.
)";

// The paragraph on pattern files stands word for word in kWrite and kPreview as well, because each
// help is printed alone; a change to it has to be made in all three. Exit status 1 covers two
// outcomes here: a file left untouched, or one where some named blocks were patched and a "[!]"
// line names the one that was not. A script that needs to tell them apart has to read the output,
// not only the status.
inline constexpr std::string_view kPatch =
    R"(Usage: kalivo-cli patch CODEFILE [--days FILE] [--digits FILE] [--jd C] [--wn C] [--count N]

Patches only the blocks named, as the configurator patches them, and prints a line for each
patched block. The file is read once and replaced whole by its patched copy.

  --days FILE    the day-of-week block, from a .gdw file ("-": from standard input)
  --digits FILE  the big-digit block, from a .gbd file ("-": from standard input)
  --jd C         the letter before the julian date, as the watch's first code for C (the other
                 letter keeps its code)
  --wn C         the letter before the week number, likewise
  --count N      the count of selected watches, 1 to 10

A pattern file is known by what it holds, whatever its name: a day-of-week file by its "GDW2"
line or its day fields, a big-digit file by its "GBD1" line or its rows of "#" and ".". A file
of the other kind or of neither is refused, and nothing is written: exit status 2.

A CODEFILE that is not an accepted wristapp (no version block, or not version 2.2), that lacks
a block named, or whose folder takes no new file beside it, is left untouched: exit status 1.
A block named whose marker a block patched before it wrote over is not patched, as Write skips
it: the others are, a "[!]" line names it, and the exit status is 1.
)";

// This text and kExportDigits are twins that differ in the block, the extension and the word for a
// pattern, so they should change together. The promise that text can be read back is made for a
// SOURCE, which among these usages is the argument of preview; write and patch call theirs FILE.
inline constexpr std::string_view kExportDays =
    R"(Usage: kalivo-cli export-days CODEFILE OUT

Writes to OUT the day-of-week pattern file (.gdw) that saving would write for the day patterns
read from CODEFILE. Either may be "-": CODEFILE read from standard input, OUT written to
standard output. An OUT named .txt gets the patterns as text instead: each day's dots as "#" and
".", a line a row, and its bytes in hex, as "Copy as text" gives them; every command that reads a
SOURCE reads such text back.
)";

// The lines break at other words than in kExportDays, which has no effect, since a paragraph is
// filled again when printed. By the sizes in kImport, the text form of a digit has 11 lines of 8
// dots, where a day has 5 lines of 12.
inline constexpr std::string_view kExportDigits =
    R"(Usage: kalivo-cli export-digits CODEFILE OUT

Writes to OUT the big-digit pattern file (.gbd) that saving would write for the big digits read
from CODEFILE. Either may be "-": CODEFILE read from standard input, OUT written to standard
output. An OUT named .txt gets the patterns as text instead: each digit's dots as "#" and ".",
a line a row, and its bytes in hex, as "Copy as text" gives them; every command that reads a
SOURCE reads such text back.
)";

// Descriptions start at column 17, which leaves two spaces after "--digits FILE". "--time
// HH:MM[:SS]" would end at column 19, so its description goes on the lines below, which the layout
// also reads as an entry. Defaults combine piece by piece: no --time shows 10:08:42, and "--time
// 09:05" shows 09:05:42. Tuesday, the default day, is 2 when given as a number. A --format wins
// over the ending of OUT, so "--format png a.bmp" holds a PNG picture; an OUT of "-" has no ending
// to go by.
inline constexpr std::string_view kPreview =
    R"(Usage: kalivo-cli preview days|digits SOURCE OUT
       kalivo-cli preview watch N [SOURCE] [--days FILE] [--digits FILE] [--day DAY]
                                [--time HH:MM[:SS]] OUT
       kalivo-cli preview ... --format png|bmp OUT

Draws all day patterns (409 x 36 pixels) or all big digits (357 x 78 pixels) side by side, as
the preview windows show them, and saves the picture to OUT, which ends in .bmp or .png. SOURCE
is a day-of-week pattern file (days), a big-digit pattern file (digits) or a code file (either),
told apart by what it holds; a SOURCE of "-" is read from standard input.

"preview watch" draws instead the preview of watch N (297 x 173 pixels) as the main window shows
it: the day's pattern (Tuesday unless --day says otherwise) is the day label of every watch, and
the big time watch shows its hours and minutes (10:08 unless --time says otherwise) in the big
digits, with its small seconds. N is a number from 1 to 10 or a watch's name or its start, as for
write. SOURCE is a code file (days and digits), a day-of-week pattern file (days) or a big-digit
pattern file (digits), told apart by what it holds; it may be left out when an option is given.

  --days FILE    the day patterns from a .gdw file instead of those of SOURCE
  --digits FILE  the big digits from a .gbd file instead of those of SOURCE
  --day DAY      the day shown: a day's name (Sunday to Saturday, any case) or 0 to 6, Sunday 0
  --time HH:MM[:SS]
                 the time the big time watch shows, 00:00 to 23:59:59; without seconds they
                 stay those of the window's picture, 42
  --format F     png or bmp, in any case: the picture's format, whatever OUT ends in; needed
                 when OUT is "-", which writes the picture to standard output

A pattern file is known by what it holds, whatever its name: a day-of-week file by its "GDW2"
line or its day fields, a big-digit file by its "GBD1" line or its rows of "#" and ".". A file
of the other kind or of neither is refused, and nothing is written: exit status 2.

Patterns that neither SOURCE nor an option gives are drawn with no dot lit, as the window shows
them before any are drawn or read. A code file that lacks a block it is to give is an error; only
the big time watch takes the big digits, so a code file without them serves every other watch.
)";

// The sizes follow from the layout and have to change with it. The last day, d = 6, ends in column
// 15 * 6 + 11 = 101, hence 102 columns; the last digit, k = 9, ends in column 9 * 9 + 7 = 88,
// hence 89. A saved window needs the picture's size plus its offset: 409 + 4 by 36 + 3 gives 413 x
// 39, and 357 + 4 by 78 + 3 gives 361 x 81. Nothing is written for a bad picture because RunImport
// calls WriteOutput only after the whole pattern text has been made.
inline constexpr std::string_view kImport =
    R"(Usage: kalivo-cli import days|digits PICTURE OUT

Reads the day patterns or the big digits that the BMP or PNG picture PICTURE shows and writes to
OUT the .gdw or .gbd file that saving them would write. Dark cells or pixels are lit dots. Read
are the preview pictures that preview draws (409 x 36 pixels for days, 357 x 78 for digits), the
preview windows saved with S (their picture at x 4, y 3: at least 413 x 39 or 361 x 81 pixels),
and pictures of one pixel a dot (102 x 5 for days, 89 x 11 for digits), laid out as the previews:
day d in columns 15d to 15d + 11, digit k in columns 9k to 9k + 7.
A picture of another size, or a file that is no such picture, writes nothing: exit status 2.
Either file may be "-": PICTURE read from standard input, OUT written to standard output.
)";

// The usage lines mirror the checks in the make command: --font and --style are absent from the
// --font-family line because either one together with it is a usage error, and --list stands alone
// because it takes neither OUT nor another option. The default fonts are chosen in DayPatternFile
// and SmallestFontFor. Descriptions start at column 18, so a longer term such as "--font-family
// NAME" has its description on the lines below. The short line ending in "make digits" is still
// part of its paragraph, since only a blank line or an indent ends one.
inline constexpr std::string_view kMake =
    R"(Usage: kalivo-cli make days (--lang CODE | --labels LIST) [--font 2|3] OUT
       kalivo-cli make digits --style NAME OUT
       kalivo-cli make days|digits --font-family NAME [--font-style STYLE] [--size PIXELS]
                       [--align centre|left|right] [--lang CODE | --labels LIST] OUT
       kalivo-cli make --list

"make days" draws the seven day labels in one of the built-in pixel fonts, each label centred
in its 12 x 5 dots (an odd spare column at the right), its letters one column apart, and writes
to OUT the .gdw file that saving them would write. "make digits"
does the same for the ten big digits of a built-in style, written as a .gbd file. The patterns
are those that "Day labels..." and "Digit styles..." give for the same choice. An OUT of "-"
is written to standard output.

  --lang CODE     the usual abbreviations of a language, by its ISO 639-1 code (en, de, fr, ...),
                  in any case
  --labels LIST   seven labels of your own, Sunday first, separated by commas: "SO,MO,DI,MI,DO,FR,SA"
  --font 2|3      the font of 2 letters a label (5 columns a letter) or of 3 letters a label
                  (3 columns a letter); with --lang the default is 2, with --labels the smallest
                  font that takes every label
  --style NAME    the digit style: plain, bold or seven-segment, in any case
  --font-family NAME
                  draw in this installed font instead, as "From font..." and "Day labels..."
                  do: one pixel a dot, hinted, not antialiased, the glyphs on the baseline under
                  the bottom row (descenders of day labels cut); with --lang, the labels of two
                  letters. Each pattern's faults (a stroke that vanished, an edge touched or
                  cut) are named on standard error, and OUT is written all the same
  --font-style STYLE
                  the family's style (Bold, Italic ...); by default its regular one
  --size PIXELS   the font's size, 4 to 64 pixels; by default the size at which its digits
                  are 11 rows tall, or its capitals 5
  --align centre|left|right
                  in any case: each text's advance centred in the columns (the default), or
                  starting at the first, or ending at the last
  --list          print the languages with their labels in both fonts, and the digit styles

Small letters are drawn as their capitals in a built-in font. An unknown language or style, a
letter the font lacks, a label with more letters than the font takes, or a font family or style
not installed writes nothing: exit status 2. The Windows build draws no installed font.
)";

} // namespace kalivo::cli::help
