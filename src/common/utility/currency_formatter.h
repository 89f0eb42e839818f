#pragma once

#include <string>

/// Prices in short form, the same on every device: below 1000 the whole number, then thousands, millions, billions and
/// trillions with at most one decimal ("1.5K", "2M"), then pairs of letters ("1.5aa" for 10^15), and from 10^93 the
/// scientific form. Halves round away from zero on the decimal digits: 1250 gives "1.3K".
class CurrencyFormatter {
public:
    static constexpr const char* NumberDecimalSeparator = ".";
    static constexpr const char* CurrencyFormat = "#.#";
    static constexpr const char* Postfixes[] = {"K", "M", "B", "T"};

    static std::string ToShortCurrency(int value) { return ToShortCurrency(double(value)); }
    static std::string ToShortCurrency(float value) { return ToShortCurrency(double(value)); }
    /// For amounts from 0 up, and for negatives above -1000; larger negatives get the form of their size.
    static std::string ToShortCurrency(double value);
};
