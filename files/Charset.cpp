#include "files/Charset.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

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

// Charsets whose characters take more than one byte; the rest read one byte a character.
bool severalBytesACharacter(const std::string& name) {
    static constexpr std::string_view kParts[] = {"UTF", "UCS", "JIS", "JP", "EUC", "GB", "BIG5",
                                                  "BIG-5", "2022", "KR", "KSC", "KS_C", "UHC",
                                                  "JOHAB", "HZ", "CP93", "CP94", "CP95", "KANJI",
                                                  "CHINESE", "KOREAN", "WINDOWS-9"};
    for (std::string_view part : kParts)
        if (name.find(part) != std::string::npos) return true;
    return false;
}

void appendLatin1(std::string& out, unsigned char u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

void noteMended(Decoded& d, std::size_t offset) {
    if (d.mendedAt.size() < kMendedOffsetsKept) d.mendedAt.push_back(offset);
    ++d.mended;
}

// UTF-8 with each byte that is not part of a valid character read as `as` says.
Decoded mendUtf8(std::string_view bytes, MendedAs as) {
    Decoded d;
    d.text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t valid = i + utf8Prefix(bytes.substr(i));
        d.text.append(bytes.substr(i, valid - i));
        if (valid == bytes.size()) break;
        noteMended(d, valid);
        if (as == MendedAs::Latin1)
            appendLatin1(d.text, static_cast<unsigned char>(bytes[valid]));
        else
            d.text += "\xEF\xBF\xBD";
        i = valid + 1;
    }
    d.ok = true;
    return d;
}

// Through iconv; with `mend`, a byte iconv cannot read is read as `as` says and the
// conversion goes on from the next byte.
Decoded throughIconv(std::string_view bytes, const std::string& charset, const std::string& name,
                     bool mend, MendedAs as) {
    Decoded d;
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
    const auto grow = [&](std::size_t atLeast) {
        const std::size_t used = static_cast<std::size_t>(out - d.text.data());
        d.text.resize(std::max(d.text.size() * 2, used + atLeast));
        out = d.text.data() + used;
        outLeft = d.text.size() - used;
    };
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
            grow(16);
            continue;
        }
        // EILSEQ or EINVAL: bytes that are not text of this charset
        if (!mend || inLeft == 0) break;
        std::string instead;
        if (as == MendedAs::Latin1)
            appendLatin1(instead, static_cast<unsigned char>(*in));
        else
            instead = "\xEF\xBF\xBD";
        if (outLeft < instead.size()) grow(instead.size());
        std::copy(instead.begin(), instead.end(), out);
        out += instead.size();
        outLeft -= instead.size();
        noteMended(d, bytes.size() - inLeft);
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    if (d.ok) {
        d.text.resize(static_cast<std::size_t>(out - d.text.data()));
        // UTF-16 and UTF-32 decoders pass a byte order mark through.
        if (d.text.rfind("\xEF\xBB\xBF", 0) == 0) d.text.erase(0, 3);
        // The system's UTF-8 writes what it reads as UTF-8 beyond Unicode (code points
        // above U+10FFFF, surrogates) as it came, which no reader of the text we write
        // takes for UTF-8. Where such bytes stand in the input is not known here.
        if (!IsValidUtf8(d.text)) {
            if (!mend) {
                d.ok = false;
                d.badAt = 0;
                d.problem = "not valid " + charset;
                d.text.clear();
                return d;
            }
            Decoded checked = mendUtf8(d.text, MendedAs::Replacement);
            d.text = std::move(checked.text);
            d.mended += checked.mended;
        }
    } else {
        d.badAt = bytes.size() - inLeft;
        d.problem = "not valid " + charset;
        d.text.clear();
        d.mended = 0;
        d.mendedAt.clear();
    }
    return d;
}

Decoded latin1(std::string_view bytes) {
    Decoded d;
    d.text.reserve(bytes.size());
    for (char c : bytes) appendLatin1(d.text, static_cast<unsigned char>(c));
    d.ok = true;
    return d;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) { return utf8Prefix(bytes) == bytes.size(); }

Decoded ToUtf8(std::string_view bytes, const std::string& charset) {
    const std::string name = upper(charset);
    if (namesUtf8(name)) {
        Decoded d;
        d.badAt = utf8Prefix(bytes);
        d.ok = d.badAt == bytes.size();
        if (d.ok) d.text = bytes;
        else d.problem = "not valid UTF-8";
        return d;
    }
    if (namesLatin1(name)) return latin1(bytes);
    return throughIconv(bytes, charset, name, false, MendedAs::Latin1);
}

Decoded ToUtf8Mended(std::string_view bytes, const std::string& charset) {
    const std::string name = upper(charset);
    const MendedAs as = MendedCharsetAs(charset);
    if (namesUtf8(name)) return mendUtf8(bytes, as);
    if (namesLatin1(name)) return latin1(bytes);
    return throughIconv(bytes, charset, name, true, as);
}

MendedAs MendedCharsetAs(const std::string& charset) {
    const std::string name = upper(charset);
    if (namesUtf8(name)) return MendedAs::Latin1;
    return severalBytesACharacter(name) ? MendedAs::Replacement : MendedAs::Latin1;
}
