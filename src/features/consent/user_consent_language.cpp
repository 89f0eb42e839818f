/*
 * Turns one language's stored texts into what the window displays. Headers and buttons go through
 * Converted, which shapes Arabic, turns Hebrew and trims the rest; descriptions take a separate
 * route for each of these cases. Shaping and turning are hooks from ConsentPeers that may be
 * unset, and the text then passes through unchanged.
 */
#include "features/consent/user_consent_language.h"

#include <algorithm>
#include <vector>

#include "features/consent/consent_peers.h"

namespace UCM {

namespace {

// "en-US" gives "en". Without a dash, find returns npos and substr keeps the whole code, so "ar"
// stays "ar".
std::string LanguagePart(const std::string& iso) {
    return iso.substr(0, iso.find('-'));
}

std::string Shape(const std::string& text) {
    const auto& shape = ConsentPeers::Current().shapeArabic;
    return shape ? shape(text) : text;
}

/// The Hebrew description, kept in the program in visual order, line by line, with the company written as below.
constexpr const char* HebrewDescription =
    "\u05d4\u05d9\u05e6\u05e7\u05d9\u05dc\u05e4\u05d0\u05d1 \u05da\u05e9\u05d5\u05de\u05d9\u05e9\u05d1\n"
    "\u05d9\u05d0\u05e0\u05ea \u05ea\u05d0 \u05dc\u05d1\u05e7\u05de \u05d4\u05ea\u05d0\n"
    "Corvane Games \u05dc\u05e9 \u05e9\u05d5\u05de\u05d9\u05e9\u05d4\n"
    "\u05d4\u05dc\u05e9 \u05ea\u05d5\u05d9\u05d8\u05e8\u05e4\u05d4 \u05ea\u05d5\u05d9\u05e0\u05d9\u05d3\u05de "
    "\u05ea\u05d0 \u05ea\u05d0\u05e8\u05e7 \u05d9\u05db \u05e8\u05e9\u05d0\u05de\u05d5";
// Must match the spelling inside the description above letter for letter, or Description finds
// nothing to replace.
constexpr const char* HebrewCompany = "Corvane Games";

/// Counts characters as the player sees them, not bytes: code points of UTF-8.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> points;
    for (std::size_t i = 0; i < text.size();) {
        // The lead byte tells the length: U+0637 starts with 0xD8 and takes 2 bytes. A stray
        // continuation byte counts as one, and substr shortens a sequence cut off at the end of
        // the text.
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

/// The Arabic description's lines, broken where the shaped text reads best, in reverse order for right-to-left.
std::string ArabicDescription(const std::string& text, const std::string& companyName) {
    std::vector<std::string> points =
        CodePoints(Shape(ReplaceAll(text, UserConsentLanguage::PlaceholderCompany, companyName)));
    const std::vector<std::string> company = CodePoints(companyName);
    // One slot more than there are points, because a break after the final point lands at index
    // size().
    std::vector<bool> breakBefore(points.size() + 1, false);
    auto firstOf = [&](const std::string& point) {
        return std::find(points.begin(), points.end(), point) - points.begin();
    };
    if (!company.empty()) {
        // Where the text lacks what a break is placed by, there is no break there.
        const auto first = std::size_t(firstOf(company.front()));
        // The break goes ahead of the character before the match, usually a space: a match at 4
        // makes point 3 open the new line. The test for `first > 0` keeps the unsigned index from
        // wrapping.
        if (first < points.size() && first > 0) breakBefore[first - 1] = true;
        if (company.size() >= 12) {
            const auto last = std::find(points.rbegin(), points.rend(), company.back());
            // The reverse iterator's distance to rend() is the match's index plus one, so a last
            // match at 9 puts the break before point 10, right after the name.
            if (last != points.rend()) breakBefore[std::size_t(points.rend() - last)] = true;
        }
    }
    const auto tah = std::size_t(firstOf("\u0637"));
    if (tah < points.size() && tah > 0) breakBefore[tah - 1] = true;

    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < points.size(); i++) {
        // The check for an empty line drops a break at index 0, which would otherwise produce a
        // blank line.
        if (breakBefore[i] && !lines.back().empty()) lines.emplace_back();
        lines.back() += points[i];
    }
    std::string result;
    // The last line goes first, and each line, including the final one, ends in a line feed.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) result += *line + "\n";
    return result;
}

}  // namespace

std::string Trim(const std::string& text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) begin++;
    while (end > begin && isSpace(text[end - 1])) end--;
    return text.substr(begin, end - begin);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool UserConsentLanguage::FallbackIso(const std::string& iso) const {
    return LanguagePart(languageIso) == LanguagePart(iso);
}

std::string UserConsentLanguage::Converted(const std::string& text) const {
    if (IsArabic()) return Shape(text);
    if (IsHebrew()) {
        const auto& turn = ConsentPeers::Current().switchRtl;
        return turn ? turn(text) : text;
    }
    return Trim(text);
}

std::string UserConsentLanguage::Header(bool) const {
    return Converted(GDPRHeader);
}

std::string UserConsentLanguage::Accept(bool) const {
    return Converted(GDPRAcceptButton);
}

std::string UserConsentLanguage::Terms(bool) const {
    return Converted(GDPRTermsButton);
}

std::string UserConsentLanguage::Privacy(bool) const {
    return Converted(GDPRPrivacyButton);
}

std::string UserConsentLanguage::Description(const std::string& companyName, bool) const {
    // The stored GDPRDescription is not used for Hebrew. The built-in text is already in visual
    // order, so it must not go through the turning hook.
    if (IsHebrew()) return ReplaceAll(HebrewDescription, HebrewCompany, companyName);
    if (IsArabic()) return ArabicDescription(GDPRDescription, companyName);
    return Trim(ReplaceAll(GDPRDescription, PlaceholderCompany, companyName));
}

}  // namespace UCM
