// The encodings an INI file may come in, and the conversions between a
// file's bytes and the UTF-8 text the program works on. A file is written
// back in the encoding it was read in, so a user's file keeps its form.
#pragma once

#include <optional>
#include <string>

namespace pulvik {

enum class TextForm { Utf8, Utf16Le, Utf16Be, Windows1252 };

struct FileEncoding {
    TextForm form = TextForm::Utf8;
    // The file starts with a byte order mark, kept on writing. UTF-16 is
    // only recognised by its mark; a Windows-1252 file may still carry the
    // UTF-8 mark of an editor that saved it.
    bool byteOrderMark = false;
    // A UTF-16 file's odd last byte, which is no character: kept aside and
    // put back at the end on writing, so the file keeps it.
    std::string trailingByte;
};

struct DecodedText {
    FileEncoding encoding;
    std::string text;  // UTF-8
};

// Recognises the encoding: a UTF-16 mark (little or big endian), else a
// UTF-8 mark or none; bytes that are not valid UTF-8 make the whole file
// Windows-1252. Nothing when the file is of no known encoding: a NUL byte
// without a UTF-16 mark, as in UTF-16 saved without its mark, which read as
// 8-bit text would take lines of ours appended in the wrong form.
//
// Encoding the text back gives the same bytes. So that UTF-16 does too, a
// lone surrogate unit comes through as its three-byte UTF-8 form (which
// strict UTF-8 forbids, but which reads as one unknown character).
std::optional<DecodedText> DecodeFileText(const std::string& bytes);

// The bytes of UTF-8 text in the given encoding, mark and trailing byte
// included. Characters Windows-1252 cannot hold become "?"; in UTF-16 the
// three-byte form of a surrogate becomes that unit.
std::string EncodeFileText(const std::string& text, FileEncoding encoding);

}  // namespace pulvik
