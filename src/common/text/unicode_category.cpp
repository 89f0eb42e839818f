/*
 * Answers questions about one 16-bit unit from the general category that utf8proc gives it. A
 * surrogate half has a category of its own, so each `Is` test is false for it.
 */
#include "common/text/unicode_category.h"

#include <utf8proc.h>

namespace Velmora::Text {

namespace {

utf8proc_category_t CategoryOf(char16_t c) {
    return utf8proc_category(utf8proc_int32_t(c));
}

}  // namespace

bool IsPunctuation(char16_t c) {
    const utf8proc_category_t category = CategoryOf(c);
    // Relies on utf8proc numbering the punctuation categories in a row, PC to PO.
    return category >= UTF8PROC_CATEGORY_PC && category <= UTF8PROC_CATEGORY_PO;
}

bool IsSymbol(char16_t c) {
    const utf8proc_category_t category = CategoryOf(c);
    return category >= UTF8PROC_CATEGORY_SM && category <= UTF8PROC_CATEGORY_SO;
}

bool IsNumber(char16_t c) {
    const utf8proc_category_t category = CategoryOf(c);
    return category >= UTF8PROC_CATEGORY_ND && category <= UTF8PROC_CATEGORY_NO;
}

bool IsLowerCaseLetter(char16_t c) {
    return CategoryOf(c) == UTF8PROC_CATEGORY_LL;
}

bool IsUpperCaseLetter(char16_t c) {
    return CategoryOf(c) == UTF8PROC_CATEGORY_LU;
}

char16_t ToLower(char16_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) return c;
    const utf8proc_int32_t lower = utf8proc_tolower(utf8proc_int32_t(c));
    // A lower-case form beyond 16 bits would be cut by the cast.
    return lower <= 0xFFFF ? char16_t(lower) : c;
}

}  // namespace Velmora::Text
