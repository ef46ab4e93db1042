// The encodings an INI file may come in, and the conversions between a
// file's bytes and the UTF-8 text the program works on. A file is written
// back in the encoding it was read in, so a user's file keeps its form.
#pragma once

#include <string>

namespace pulvik {

enum class TextForm { Utf8, Utf16Le, Utf16Be, Windows1252 };

struct FileEncoding {
    TextForm form = TextForm::Utf8;
    // The file starts with a byte order mark, kept on writing. UTF-16 is
    // only recognised by its mark; a Windows-1252 file may still carry the
    // UTF-8 mark of an editor that saved it.
    bool byteOrderMark = false;
};

struct DecodedText {
    FileEncoding encoding;
    std::string text;  // UTF-8
};

// Recognises the encoding: a UTF-16 mark (little or big endian), else a
// UTF-8 mark or none; bytes that are not valid UTF-8 make the whole file
// Windows-1252. Never fails: broken UTF-16 units become U+FFFD.
DecodedText DecodeFileText(const std::string& bytes);

// The bytes of UTF-8 text in the given encoding, mark included. Characters
// Windows-1252 cannot hold become "?".
std::string EncodeFileText(const std::string& text, FileEncoding encoding);

}  // namespace pulvik
