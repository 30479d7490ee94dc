#include "server/api/names.h"

#include <algorithm>
#include <map>

namespace server {
namespace {

// The text is valid UTF-8: the JSON parser checks it.
std::u32string decode(const std::string& text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            character = character << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        characters.push_back(character);
        i += length;
    }
    return characters;
}

std::string encode(const std::u32string& characters) {
    std::string text;
    for (const char32_t c : characters) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | c >> 6);
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | c >> 12);
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | c >> 18);
            text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

bool isSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Controls, and the characters that take no room: joiners, direction marks, fillers, variation selectors, tags.
bool isInvisible(char32_t c) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x00, 0x1F},     {0x7F, 0x9F},     {0xAD, 0xAD},     {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
        {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},
        {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    return std::ranges::any_of(ranges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// The letter that a character passes for, or the character itself.
char32_t plainLetter(char32_t c) {
    // From U+00C0 to U+00FF, capitals and small letters alike.
    static const std::u32string latin1 = U"aaaaaaaceeeeiiiidnooooo*ouuuuyts";
    static const std::map<char32_t, char32_t> lookalikes{
        // Brackets
        {U'[', U'('},
        {U'{', U'('},
        {U'<', U'('},
        {0x2768, U'('},
        {0x276A, U'('},
        {0x207D, U'('},
        {0x208D, U'('},
        {0xFE59, U'('},
        {U']', U')'},
        {U'}', U')'},
        {U'>', U')'},
        {0x2769, U')'},
        {0x276B, U')'},
        {0x207E, U')'},
        {0x208E, U')'},
        {0xFE5A, U')'},
        // Digits
        {U'0', U'o'},
        {U'1', U'l'},
        {U'3', U'e'},
        {U'5', U's'},
        // Greek, Cyrillic, Armenian, small capitals and letterlike symbols
        {0x0391, U'a'},
        {0x0392, U'b'},
        {0x0395, U'e'},
        {0x0396, U'z'},
        {0x0397, U'h'},
        {0x0399, U'i'},
        {0x039A, U'k'},
        {0x039C, U'm'},
        {0x039D, U'n'},
        {0x039F, U'o'},
        {0x03A1, U'p'},
        {0x03A4, U't'},
        {0x03A5, U'y'},
        {0x03A7, U'x'},
        {0x03B5, U'e'},
        {0x03B9, U'i'},
        {0x03BD, U'v'},
        {0x03BF, U'o'},
        {0x03C1, U'p'},
        {0x03C5, U'u'},
        {0x0405, U's'},
        {0x0406, U'i'},
        {0x0408, U'j'},
        {0x0410, U'a'},
        {0x0412, U'b'},
        {0x0415, U'e'},
        {0x041A, U'k'},
        {0x041C, U'm'},
        {0x041D, U'h'},
        {0x041E, U'o'},
        {0x0420, U'p'},
        {0x0421, U'c'},
        {0x0422, U't'},
        {0x0425, U'x'},
        {0x0430, U'a'},
        {0x0435, U'e'},
        {0x043E, U'o'},
        {0x0440, U'p'},
        {0x0441, U'c'},
        {0x0443, U'y'},
        {0x0445, U'x'},
        {0x0455, U's'},
        {0x0456, U'i'},
        {0x0458, U'j'},
        {0x04BB, U'h'},
        {0x0501, U'd'},
        {0x051B, U'q'},
        {0x051D, U'w'},
        {0x057D, U'u'},
        {0x0585, U'o'},
        {0x0261, U'g'},
        {0x029C, U'h'},
        {0x1D0F, U'o'},
        {0x1D1C, U'u'},
        {0x1D07, U'e'},
        {0xA731, U's'},
        {0x210E, U'h'},
        {0x212F, U'e'},
        {0x2134, U'o'},
        // Latin letters with a mark in Latin Extended-A
        {0x0113, U'e'},
        {0x0115, U'e'},
        {0x0117, U'e'},
        {0x0119, U'e'},
        {0x011B, U'e'},
        {0x0125, U'h'},
        {0x0127, U'h'},
        {0x014D, U'o'},
        {0x014F, U'o'},
        {0x0151, U'o'},
        {0x015B, U's'},
        {0x015D, U's'},
        {0x015F, U's'},
        {0x0161, U's'},
        {0x016B, U'u'},
        {0x016D, U'u'},
        {0x016F, U'u'},
        {0x0171, U'u'},
        {0x0173, U'u'},
    };
    if (c >= 0xFF01 && c <= 0xFF5E) // full-width forms
        c -= 0xFEE0;
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    if (c == 0xFF)
        return U'y';
    if (c >= 0xC0 && c <= 0xFE)
        return latin1[(c - 0xC0) % 0x20];
    const auto found = lookalikes.find(c);
    return found == lookalikes.end() ? c : found->second;
}

bool isMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

} // namespace

std::string cleanName(const std::string& text) {
    std::u32string clean;
    for (const char32_t c : decode(text)) {
        if (isSpace(c)) {
            if (!clean.empty() && clean.back() != U' ')
                clean.push_back(U' ');
        } else if (!isInvisible(c)) {
            clean.push_back(c);
        }
    }
    if (!clean.empty() && clean.back() == U' ')
        clean.pop_back();
    return encode(clean);
}

// Only house players are named "Someone (house)".
bool readsLikeHouseName(const std::string& text) {
    std::u32string skeleton;
    for (const char32_t c : decode(text))
        if (!isSpace(c) && !isInvisible(c) && !isMark(c) && c != U'.' && c != U'-' && c != U'_')
            skeleton.push_back(plainLetter(c));
    return skeleton.find(U"(house") != std::u32string::npos || skeleton.find(U"(maison") != std::u32string::npos;
}

} // namespace server
