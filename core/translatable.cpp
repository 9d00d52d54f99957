/*
 * Builds the texts users see. A template with %1 … %9 is translated through a lookup, its marked
 * arguments are translated and lower-cased for use inside a sentence, and the results are then
 * filled in.
 */
#include "core/translatable.h"

namespace resotron {

// The context is ignored, and a null source gives an empty string.
std::string UntranslatedText(const char*, const char* source) { return source ? source : ""; }

std::string FillTemplate(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Using '\0' past the end keeps a trailing % literal.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // n is the argument index for the digits 1 to 9 and arguments.size() for anything else,
        // which fails the test below and copies the character as it is. Only one digit is read, so
        // %10 is argument 1 followed by 0.
        const std::size_t n = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : arguments.size();
        if (pattern[i] == '%' && n < arguments.size()) {
            text += arguments[n];
            // Skips the digit. The argument goes straight to the output and is never scanned
            // again.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string InSentence(std::string name)
{
    if (name.empty())
        return name;
    // Works on the raw bytes of the UTF-8 text, so a first character that is neither a Latin nor a
    // Cyrillic capital is left untouched.
    auto& b0 = reinterpret_cast<unsigned char&>(name[0]);
    if (b0 >= 'A' && b0 <= 'Z') {
        b0 = static_cast<unsigned char>(b0 + ('a' - 'A'));
    } else if (b0 == 0xD0 && name.size() > 1) {
        auto& b1 = reinterpret_cast<unsigned char&>(name[1]);
        if (b1 >= 0x90 && b1 <= 0x9F) { // А … П
            b1 = static_cast<unsigned char>(b1 + 0x20);
        } else if (b1 >= 0xA0 && b1 <= 0xAF) { // Р … Я
            b0 = 0xD1;
            b1 = static_cast<unsigned char>(b1 - 0x20);
        } else if (b1 == 0x81) { // Ё
            b0 = 0xD1;
            b1 = 0x91;
        }
    }
    return name;
}

std::string Message::Text(const TextLookup& lookup) const
{
    if (Empty())
        return {};
    std::vector<std::string> filled;
    filled.reserve(arguments.size());
    for (const MessageArgument& argument : arguments) {
        // An argument without a context stands as it is; one with a context is looked up first.
        std::string text = argument.context ? lookup(argument.context, argument.text.c_str()) : argument.text;
        filled.push_back(argument.inSentence ? InSentence(std::move(text)) : std::move(text));
    }
    // All arguments are looked up before the template, and the template is looked up only when it
    // has a context.
    return FillTemplate(context ? lookup(context, source) : std::string(source), filled);
}

} // namespace resotron
