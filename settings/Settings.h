#pragma once

#include <QString>

// Access to "zbkinfo.ini". Every call goes to the file: nothing is cached, so a value
// written anywhere takes effect at the next read everywhere. Section and key names match
// case-insensitively; a missing file, section or key gives the caller's default.
namespace Settings {

// Buffer sizes of the readers: a string read returns at most (size - 1) bytes.
constexpr int kPathBuffer = 260;

// $XDG_CONFIG_HOME/padlark/zbkinfo.ini
QString filePath();

// Integer read: leading blanks, an optional sign and decimal digits. A value without digits
// reads as 0; a missing value gives def.
int readInt(const char* section, const QString& key, int def);

// Integer read that falls back to def when the stored value lies outside [lo, hi]
// (a hand-edited file): the program never works with a value it cannot use.
int readIntInRange(const char* section, const QString& key, int def, int lo, int hi);

// String read with default "", cut to bufferSize - 1 bytes of UTF-8 (never inside a character).
QString readString(const char* section, const QString& key, int bufferSize);

// Writes create the file, the section and the key as needed and keep every other line.
void writeString(const char* section, const QString& key, const QString& value);
void writeInt(const char* section, const QString& key, int value);

// "Program"/"Program Path": the data folder, ending with '/'.
QString programPath();
// Program Path followed directly by the file name.
QString dataFile(const QString& fileName);

// Cuts UTF-8 text to at most maxBytes bytes without splitting a character.
QByteArray cutUtf8(const QByteArray& utf8, int maxBytes);

} // namespace Settings
