#pragma once

namespace Velmora::Text {

/// The Unicode general categories that the text conversions tell apart, for one 16-bit unit.
bool IsPunctuation(char16_t c);
bool IsSymbol(char16_t c);
bool IsNumber(char16_t c);
bool IsLowerCaseLetter(char16_t c);
bool IsUpperCaseLetter(char16_t c);
char16_t ToLower(char16_t c);

}  // namespace Velmora::Text
