#include "server/api/names.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace server {
namespace {

// The embeddings, the overrides and their end, which turn whatever follows them, up to the end of the paragraph.
bool isBidiOverride(UChar32 c) {
    return c >= 0x202A && c <= 0x202E;
}

// Direction marks and isolates, which change no letter, only the order in which a line around them is drawn.
bool isBidiFormatting(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) && !isBidiOverride(c);
}

// The braille pattern without dots is drawn as a space, though Unicode counts it as a symbol.
constexpr UChar32 brailleBlank = 0x2800;

bool isSpace(UChar32 c) {
    return u_isUWhiteSpace(c) || c == brailleBlank;
}

// What a name must not hold, even where nobody sees it.
bool isForbiddenInName(UChar32 c) {
    return (u_charType(c) == U_CONTROL_CHAR && !u_isUWhiteSpace(c)) || isBidiOverride(c) ||
           u_hasBinaryProperty(c, UCHAR_NONCHARACTER_CODE_POINT) || u_charType(c) == U_PRIVATE_USE_CHAR;
}

// What takes room on a screen: not a space, and not one of the characters that only tell others how to be drawn
// (joiners, selectors, tags, fillers...).
bool isSeen(UChar32 c) {
    return !isSpace(c) && !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

template <typename Test>
bool anyOf(const icu::UnicodeString& text, Test test) {
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        if (test(text.char32At(i)))
            return true;
    return false;
}

icu::UnicodeString normalized(const icu::Normalizer2* (*instance)(UErrorCode&), const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = instance(status);
    icu::UnicodeString normal;
    if (U_SUCCESS(status))
        normal = normalizer->normalize(text, status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot normalise: ") + u_errorName(status));
    return normal;
}

// House tags. A name is judged on a folded copy that nobody sees: each character of its compatibility form becomes
// what it may be read as, a bracket, a mark that may set off a word, or something a reader passes over.

// The look-alike checker of Unicode's security mechanisms (UTS #39), made once: it is then only read.
const USpoofChecker& spoofChecker() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> made(uspoof_open(&status), &uspoof_close);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("cannot open the look-alike checker: ") + u_errorName(status));
        return made;
    }();
    return *checker;
}

// How a letter of any script sounds in Latin letters. A transliterator keeps state while it works, so each thread
// has its own.
icu::Transliterator& toLatin() {
    thread_local const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status) || !made)
            throw std::runtime_error(std::string("cannot open the transliterator: ") + u_errorName(status));
        return made;
    }();
    return *transliterator;
}

// Shown or not, these leave a word looking the same: spaces, marks, dots, dashes, joining strokes and accents.
bool isFiller(UChar32 c) {
    return isSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           U_GET_GC_MASK(c) & (U_GC_M_MASK | U_GC_PD_MASK | U_GC_PC_MASK | U_GC_PO_MASK | U_GC_SK_MASK | U_GC_CF_MASK);
}

// The same for any two texts that a reader could take one for the other, in small letters and without fillers.
icu::UnicodeString skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, skeleton, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot draw a look-alike skeleton: ") + u_errorName(status));
    icu::UnicodeString kept;
    for (int32_t i = 0; i < skeleton.length(); i = skeleton.moveIndex32(i, 1))
        if (const UChar32 c = skeleton.char32At(i); !isFiller(c))
            kept.append(c);
    return kept.toLower(icu::Locale::getRoot());
}

// The Latin letter that a character's name says it shows, whatever frames or styles it: small capitals, squared,
// circled and negative forms, regional indicators, modifier letters ("NEGATIVE SQUARED LATIN CAPITAL LETTER H").
icu::UnicodeString namedLetter(UChar32 c) {
    std::array<char, 128> name{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(c, U_UNICODE_CHAR_NAME, name.data(), name.size(), &status);
    const std::string_view named(name.data(), U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    const std::size_t last = named.rfind(' ');
    if (last == std::string_view::npos || last + 2 != named.size() || named.find("LETTER") == std::string_view::npos)
        return {};
    const char letter = named.back();
    if (letter < 'A' || letter > 'Z')
        return {};
    return icu::UnicodeString(static_cast<UChar>(letter - 'A' + 'a'));
}

enum class Role {
    Letter,    // read as one of its readings
    Bracket,   // sets off a word on its own, the end of the name standing for the other side
    Symbol,    // any symbol, pictographs among them: sets off a word only with another on the other side; inside one it
               // stands in like a digit
    StandIn,   // a digit or a punctuation mark: passed over, or read as any letter when it stands beside a letter
    Space,     // passed over within a word only between single letters, as in "h o u s e"
    PassedOver // marks, joiners, selectors
};

struct Unit {
    Role role = Role::PassedOver;
    std::vector<icu::UnicodeString> readings;
    // Of a stand-in or a symbol: whether a letter is drawn on either side of it. Five digits spell nothing, but one
    // in a word may take the place of one of its letters.
    bool besideLetter = false;
    // Of a space: whether each side of it is a letter that stands alone, so that it may be passed over within a word.
    // A space between two words ends the first.
    bool betweenSingleLetters = false;
};

bool isBracket(UChar32 c) {
    if (U_GET_GC_MASK(c) & (U_GC_PS_MASK | U_GC_PE_MASK | U_GC_PI_MASK | U_GC_PF_MASK))
        return true;
    // Letters and signs of other scripts drawn as brackets.
    const icu::UnicodeString look = skeleton(icu::UnicodeString(c));
    return look.length() == 1 && icu::UnicodeString(u"()[]{}<>").indexOf(look[0]) >= 0;
}

// Every way of reading a letter: as it looks, as it looks in capitals (the game shows names in capitals in places),
// as it sounds, and as its name says.
std::vector<icu::UnicodeString> readingsOf(UChar32 c) {
    const icu::UnicodeString letter(c);
    icu::UnicodeString sound(letter);
    toLatin().transliterate(sound);
    std::vector<icu::UnicodeString> readings{skeleton(letter),
                                             skeleton(icu::UnicodeString(letter).toUpper(icu::Locale::getRoot())),
                                             skeleton(sound), namedLetter(c)};
    std::erase_if(readings, [](const icu::UnicodeString& reading) { return reading.isEmpty(); });
    std::ranges::sort(readings);
    const auto [first, last] = std::ranges::unique(readings);
    readings.erase(first, last);
    return readings;
}

Unit unitOf(UChar32 c) {
    if (isBracket(c))
        return {Role::Bracket, {}};
    if (isSpace(c))
        return {Role::Space, {}};
    // Marks, the letters drawn above others among them, only accent the letter they sit on.
    if (!isSeen(c) || U_GET_GC_MASK(c) & U_GC_M_MASK)
        return {};
    if (U_GET_GC_MASK(c) & U_GC_L_MASK || !namedLetter(c).isEmpty())
        if (Unit unit{Role::Letter, readingsOf(c)}; !unit.readings.empty())
            return unit;
    if (U_GET_GC_MASK(c) & U_GC_S_MASK)
        return {Role::Symbol, {}};
    if (U_GET_GC_MASK(c) & (U_GC_N_MASK | U_GC_P_MASK))
        return {Role::StandIn, {}};
    return {};
}

// The nearest unit from `at` in that direction (1 or -1) that is drawn on its own, past spaces too if asked.
std::optional<std::size_t> neighbour(const std::vector<Unit>& units, std::size_t at, int direction, bool pastSpaces) {
    for (auto i = static_cast<std::ptrdiff_t>(at) + direction; i >= 0 && i < std::ssize(units); i += direction)
        if (units[i].role != Role::PassedOver && (!pastSpaces || units[i].role != Role::Space))
            return static_cast<std::size_t>(i);
    return std::nullopt;
}

bool isLetter(const std::vector<Unit>& units, std::optional<std::size_t> at) {
    return at && units[*at].role == Role::Letter;
}

// A letter with no other letter next to it further in that direction: "h" in "h o", not "i" in "Mai Son".
bool standsAlone(const std::vector<Unit>& units, std::optional<std::size_t> letter, int direction) {
    return isLetter(units, letter) && !isLetter(units, neighbour(units, *letter, direction, false));
}

std::vector<Unit> unitsOf(const std::string& text) {
    const icu::UnicodeString compatible =
        normalized(&icu::Normalizer2::getNFKCInstance, icu::UnicodeString::fromUTF8(text));
    std::vector<Unit> units;
    for (int32_t i = 0; i < compatible.length(); i = compatible.moveIndex32(i, 1))
        units.push_back(unitOf(compatible.char32At(i)));
    for (std::size_t at = 0; at < units.size(); ++at) {
        Unit& unit = units[at];
        if (unit.role == Role::StandIn || unit.role == Role::Symbol)
            unit.besideLetter =
                isLetter(units, neighbour(units, at, -1, false)) || isLetter(units, neighbour(units, at, 1, false));
        if (unit.role == Role::Space)
            unit.betweenSingleLetters = standsAlone(units, neighbour(units, at, -1, true), -1) &&
                                        standsAlone(units, neighbour(units, at, 1, true), 1);
    }
    return units;
}

// A word of the house's tags as its letters look, with where each letter's look starts, so that a stand-in may take
// the place of a letter drawn with two ("m" looks like "rn").
struct HouseWord {
    icu::UnicodeString look;
    std::vector<int32_t> letterStarts;
};

const std::vector<HouseWord>& houseWords() {
    static const std::vector<HouseWord> words = [] {
        std::vector<HouseWord> made;
        for (const char* word : {"house", "maison"})
            for (const bool capitals : {false, true}) {
                HouseWord look;
                for (const char letter : std::string_view(word)) {
                    look.letterStarts.push_back(look.look.length());
                    const UChar shown = capitals ? static_cast<UChar>(letter - 'a' + 'A') : static_cast<UChar>(letter);
                    look.look.append(skeleton(icu::UnicodeString(shown)));
                }
                look.letterStarts.push_back(look.look.length());
                made.push_back(look);
            }
        return made;
    }();
    return words;
}

// Whether the word, with nothing else to read, stands between units[at] and the next bracket or symbol, or the end
// where the word was opened by a bracket.
bool closesAt(const std::vector<Unit>& units, std::size_t at, bool openedByBracket) {
    for (; at < units.size(); ++at) {
        if (units[at].role == Role::Letter)
            return false;
        if (units[at].role == Role::Bracket || units[at].role == Role::Symbol)
            return true;
    }
    return openedByBracket;
}

// Whether the word can be read from the unit after `open`: each letter as one of its readings, each stand-in or
// symbol passed over or, beside a letter, read as one letter, brackets and marks passed over, and spaces passed over
// before and after the word, and within it between single letters. The positions reached in the word's look are kept
// for each unit, so that every reading is tried once.
bool tagsWith(const std::vector<Unit>& units, std::size_t open, const HouseWord& word) {
    const int32_t length = word.look.length();
    std::vector<bool> reached(length + 1, false);
    reached[0] = true;
    const bool openedByBracket = units[open].role == Role::Bracket;
    for (std::size_t at = open + 1; at <= units.size(); ++at) {
        if (reached[length] && closesAt(units, at, openedByBracket))
            return true;
        if (at == units.size())
            return false;
        const Unit& unit = units[at];
        std::vector<bool> next(length + 1, false);
        for (int32_t from = 0; from <= length; ++from) {
            if (!reached[from])
                continue;
            if (unit.role == Role::Letter) {
                for (const icu::UnicodeString& reading : unit.readings)
                    if (word.look.compare(from, reading.length(), reading) == 0)
                        next[from + reading.length()] = true;
                continue;
            }
            if (unit.role == Role::Space && from > 0 && from < length && !unit.betweenSingleLetters)
                continue;
            next[from] = true;
            if (unit.besideLetter && from < length) {
                next[from + 1] = true;
                if (const auto letter = std::ranges::find(word.letterStarts, from);
                    letter + 1 < word.letterStarts.end())
                    next[*(letter + 1)] = true;
            }
        }
        reached = std::move(next);
        if (std::ranges::none_of(reached, std::identity()))
            return false;
    }
    return false;
}

} // namespace

std::string cleanName(const std::string& text) {
    const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString clean;
    for (int32_t i = 0; i < typed.length(); i = typed.moveIndex32(i, 1)) {
        const UChar32 c = typed.char32At(i);
        if (isSpace(c)) {
            if (!clean.isEmpty() && clean.char32At(clean.length() - 1) != U' ')
                clean.append(UChar32(U' '));
        } else if (!isBidiFormatting(c)) {
            clean.append(c);
        }
    }
    if (!clean.isEmpty() && clean.char32At(clean.length() - 1) == U' ')
        clean.truncate(clean.length() - 1);
    std::string cleaned;
    return normalized(&icu::Normalizer2::getNFCInstance, clean).toUTF8String(cleaned);
}

bool holdsForbiddenCharacter(const std::string& text) {
    return anyOf(icu::UnicodeString::fromUTF8(text), isForbiddenInName);
}

bool showsSomething(const std::string& text) {
    return anyOf(icu::UnicodeString::fromUTF8(text), isSeen);
}

// Only house players are named "Someone (house)".
bool readsLikeHouseName(const std::string& text) {
    const std::vector<Unit> units = unitsOf(text);
    for (std::size_t open = 0; open < units.size(); ++open)
        if (units[open].role == Role::Bracket || units[open].role == Role::Symbol)
            if (std::ranges::any_of(houseWords(), [&](const HouseWord& word) { return tagsWith(units, open, word); }))
                return true;
    return false;
}

std::string withoutOverrides(const std::string& text) {
    const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < typed.length(); i = typed.moveIndex32(i, 1))
        if (const UChar32 c = typed.char32At(i); c != 0 && !isBidiOverride(c))
            kept.append(c);
    std::string result;
    return kept.toUTF8String(result);
}

} // namespace server
