/*
 * Checks the syntax of a number typed as text with a small state machine. Each character moves the
 * state through Next. The text passes only if no step rejects and the last state can end a number.
 */
#include "core/number_syntax.h"

namespace resotron {

namespace {

enum State { Start, Sign, Integer, Fraction, ExponentMark, ExponentSign, ExponentDigits, Reject };

State Next(State s, char c)
{
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    // A comma is a separator just as a point is; Fraction has no move on either, so a second
    // separator is rejected.
    const bool point = c == '.' || c == ',';
    const bool exponent = c == 'e' || c == 'E';
    switch (s) {
    case Start: return sign ? Sign : digit ? Integer : Reject;
    case Sign: return digit ? Integer : Reject;
    case Integer: return digit ? Integer : point ? Fraction : exponent ? ExponentMark : Reject;
    case Fraction: return digit ? Fraction : exponent ? ExponentMark : Reject;
    case ExponentMark: return sign ? ExponentSign : digit ? ExponentDigits : Reject;
    case ExponentSign: return digit ? ExponentDigits : Reject;
    case ExponentDigits: return digit ? ExponentDigits : Reject;
    case Reject: return Reject;
    }
    return Reject;
}

} // namespace

bool IsValidNumber(std::string_view text)
{
    State s = Start;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Bytes outside '+'..'e' fail at once, before the machine sees them; read as unsigned,
        // this takes in blanks and every non-ASCII byte.
        if (code < '+' || code > 'e')
            return false;
        s = Next(s, c);
        if (s == Reject)
            return false;
    }
    // Empty text stays in Start and fails, as do "+" (Sign) and "1e" or "1e-" (an exponent with no
    // digit).
    return s == Integer || s == Fraction || s == ExponentDigits;
}

} // namespace resotron
