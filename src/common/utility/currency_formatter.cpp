#include "common/utility/currency_formatter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace {

/// A number as the decimal digits of its 15 significant ones: `digits` with the point after `pointAt` of them
/// (negative: zeros come first). This is the precision at which amounts are rounded, so that 1.15 rounds to 1.2
/// as a person expects, not to 1.1 as its binary value would.
struct Decimal {
    std::string digits;
    int pointAt = 0;

    explicit Decimal(double magnitude) {
        const std::string scientific = fmt::format("{:.14e}", magnitude);
        digits = scientific.substr(0, 1) + scientific.substr(2, 14);
        pointAt = std::atoi(scientific.c_str() + scientific.find('e') + 1) + 1;
    }

    /// Keeps `count` leading digits, rounding half away from zero; a carry may add a digit in front.
    void KeepDigits(int count) {
        if (count >= int(digits.size())) return;
        if (count < 0) {
            digits = "0";
            pointAt = 1;
            return;
        }
        const bool up = digits[count] >= '5';
        digits.resize(count);
        if (!up) return;
        int i = count - 1;
        for (; i >= 0 && digits[i] == '9'; i--) digits[i] = '0';
        if (i >= 0) {
            digits[i]++;
        } else {
            digits.insert(digits.begin(), '1');
            pointAt++;
        }
    }

    /// With at most `decimals` decimals and no trailing zeros after the point; at least one digit before it.
    std::string Fixed(int decimals) {
        KeepDigits(pointAt + decimals);
        std::string whole, fraction;
        for (int i = 0; i < std::max(pointAt, 1); i++) whole += i < int(digits.size()) && i >= 0 ? digits[i] : '0';
        if (pointAt <= 0) whole = "0";
        for (int i = pointAt; i < pointAt + decimals; i++)
            fraction += i >= 0 && i < int(digits.size()) ? digits[i] : '0';
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        return fraction.empty() ? whole : whole + CurrencyFormatter::NumberDecimalSeparator + fraction;
    }

    /// "1.00E+093": a mantissa with two decimals and an exponent of at least three digits.
    std::string Scientific() {
        KeepDigits(3);
        digits.resize(3, '0');
        const int exponent = pointAt - 1;
        return fmt::format("{}.{}E{}{:03}", digits[0], digits.substr(1, 2), exponent < 0 ? '-' : '+',
                           std::abs(exponent));
    }
};

std::string Signed(double value, const std::string& text) {
    return value < 0 ? "-" + text : text;
}

}  // namespace

std::string CurrencyFormatter::ToShortCurrency(double value) {
    const double magnitude = std::abs(value);
    if (magnitude < 1000) return Signed(value, Decimal(magnitude).Fixed(0));
    const int k = int(std::trunc(std::log10(magnitude))) / 3;
    if (k >= 31) return Signed(value, Decimal(magnitude).Scientific());
    const std::string scaled = Decimal(magnitude / std::pow(1000.0, k)).Fixed(1);
    const std::string suffix = k <= 4 ? Postfixes[k - 1] : std::string(2, char('a' + (k - 5)));
    return Signed(value, scaled + suffix);
}
