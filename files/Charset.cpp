#include "files/Charset.h"

#include <iconv.h>

#include <cerrno>

namespace {

std::string upper(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return out;
}

bool namesUtf8(const std::string& c) { return c == "UTF-8" || c == "UTF8"; }

bool namesLatin1(const std::string& c) {
    return c == "ISO-8859-1" || c == "ISO8859-1" || c == "ISO_8859-1" || c == "LATIN1" ||
           c == "LATIN-1" || c == "L1";
}

// Where valid UTF-8 ends.
std::size_t utf8Prefix(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        std::uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) length = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) length = 3, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) length = 4, cp = c & 0x07;
        else return i;
        if (i + length > s.size()) return i;
        for (int k = 1; k < length; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and points past Unicode are not UTF-8.
        if ((length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) ||
            (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += length;
    }
    return i;
}

// The system's Shift_JIS reads the backslash and the tilde as a yen sign and an overline,
// which would undo the format's escapes. Files that name Shift_JIS are written with
// Windows' code page 932, which keeps both ASCII and has characters beyond Shift_JIS.
bool namesShiftJis(const std::string& c) {
    return c == "SHIFT_JIS" || c == "SHIFT-JIS" || c == "SHIFTJIS" || c == "SJIS" ||
           c == "X-SJIS" || c == "MS_KANJI" || c == "CSSHIFTJIS";
}

// Files are labelled with the older, smaller charset while their bytes hold characters of
// its Windows superset (GBK in a "GB2312" file, code page 949 in an "EUC-KR" one), and
// this system's EUC-KR reads those bytes as other characters without a word. Such labels
// are read with the superset, as web browsers do; it reads the smaller charset the same.
std::string decoderFor(const std::string& name, const std::string& asGiven) {
    if (namesShiftJis(name)) return "CP932";
    if (name == "GB2312" || name == "EUC-CN" || name == "EUCCN" || name == "CSGB2312" ||
        name == "GB_2312-80" || name == "CHINESE" || name == "ISO-IR-58" || name == "CN-GB" ||
        name == "GBK" || name == "X-GBK" || name == "CP936" || name == "WINDOWS-936")
        return "GB18030";
    if (name == "EUC-KR" || name == "EUCKR" || name == "CSEUCKR" || name == "KS_C_5601-1987" ||
        name == "KS_C_5601-1989" || name == "KSC_5601" || name == "KSC5601" || name == "KOREAN" ||
        name == "ISO-IR-149" || name == "WINDOWS-949" || name == "UHC")
        return "CP949";
    return asGiven;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) { return utf8Prefix(bytes) == bytes.size(); }

Decoded ToUtf8(std::string_view bytes, const std::string& charset) {
    Decoded d;
    const std::string name = upper(charset);
    if (namesUtf8(name)) {
        d.badAt = utf8Prefix(bytes);
        d.ok = d.badAt == bytes.size();
        if (d.ok) d.text = bytes;
        else d.problem = "not valid UTF-8";
        return d;
    }
    if (namesLatin1(name)) {
        d.text.reserve(bytes.size());
        for (char c : bytes) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x80) {
                d.text += c;
            } else {
                d.text += static_cast<char>(0xC0 | (u >> 6));
                d.text += static_cast<char>(0x80 | (u & 0x3F));
            }
        }
        d.ok = true;
        return d;
    }
    iconv_t cd = iconv_open("UTF-8", decoderFor(name, charset).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        d.problem = "a charset this system cannot convert";
        return d;
    }
    d.text.resize(bytes.size() * 2 + 16);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = d.text.data();
    std::size_t outLeft = d.text.size();
    for (;;) {
        const std::size_t r = iconv(cd, inLeft ? &in : nullptr, &inLeft, &out, &outLeft);
        if (r != static_cast<std::size_t>(-1)) {
            if (inLeft == 0) {
                // Flush the shift state of stateful charsets like ISO-2022-JP.
                if (iconv(cd, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1)) {
                    d.ok = true;
                    break;
                }
                if (errno != E2BIG) break;
            } else {
                continue;
            }
        }
        if (errno == E2BIG) {
            const std::size_t used = static_cast<std::size_t>(out - d.text.data());
            d.text.resize(d.text.size() * 2);
            out = d.text.data() + used;
            outLeft = d.text.size() - used;
            continue;
        }
        break;  // EILSEQ or EINVAL: bytes that are not text of this charset
    }
    iconv_close(cd);
    if (d.ok) {
        d.text.resize(static_cast<std::size_t>(out - d.text.data()));
        // UTF-16 and UTF-32 decoders pass a byte order mark through.
        if (d.text.rfind("\xEF\xBB\xBF", 0) == 0) d.text.erase(0, 3);
    } else {
        d.badAt = bytes.size() - inLeft;
        d.problem = "not valid " + charset;
        d.text.clear();
    }
    return d;
}
