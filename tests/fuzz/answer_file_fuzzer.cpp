// Random and mutated answer files: one message, or answers of known keys
// that write and read back the same.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <set>

#include "core/variant.h"
#include "files/answer_file.h"
#include "tests/fuzz/fuzz_check.h"

using namespace resotron;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The raw bytes are copied into the QByteArray with their exact size, embedded zeros included.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const AnswerFileLoad load = DecodeAnswerFile(bytes);
    // Without answers the file was refused, and the only promise then is a non-empty message of
    // under 300 characters with no newline.
    if (!load.answers) {
        Require(!load.message.isEmpty(), "a refused file has its message");
        Require(!load.message.contains(QLatin1Char('\n')) && load.message.size() < 300, "one message, one short line");
        return 0;
    }
    const AnswerFile& answers = *load.answers;
    // An accepted file has a non-empty, all-digit variant, and each answer is keyed once to a
    // known result name with a finite value.
    Require(!answers.variant.empty(), "a variant is named");
    for (const char c : answers.variant)
        Require(c >= '0' && c <= '9', "the variant is digits");
    std::set<std::string> keys;
    for (const auto& [key, value] : answers.answers) {
        Require(ResultKeyByName(key) != nullptr, "every answer is to a known quantity");
        Require(keys.insert(key).second, "every quantity answered once");
        Require(std::isfinite(value), "every answer is a number");
    }
    Require(answers.attempts >= 0 && answers.attempts <= kMaxAttempts, "the attempts are in range");
    // Round trip: encoding the accepted answers and decoding them again must give the same
    // variant, answers and attempts, so the encoder writes only what the decoder accepts.
    const AnswerFileLoad again = DecodeAnswerFile(EncodeAnswerFile(answers));
    Require(again.answers && again.answers->variant == answers.variant && again.answers->answers == answers.answers &&
                again.answers->attempts == answers.attempts,
            "answers write and read back the same");
    return 0;
}
