// Fuzz target for the question files: any bytes give sections within the bank's room, a status
// that agrees with them, and answers that split and deal into four boxes.
#include "activities/questions/question_bank.h"
#include "activities/questions/question_file.h"
#include "fuzz/fuzz_check.h"
#include "platform/services/services.h"

#include <cstddef>
#include <cstdint>

namespace {

// A generator that walks through the input's bytes.
class ByteRandom : public svc::Random {
public:
    explicit ByteRandom(const QByteArray &bytes) : bytes_(bytes) {}
    void reseed() override {}
    float next() override
    {
        if (bytes_.isEmpty())
            return 0.0f;
        const auto b = static_cast<unsigned char>(bytes_.at(pos_++ % bytes_.size()));
        return float(b) / 256.0f;
    }

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const questions::BankLayout *layout : {&questions::scriptureBank(3), &questions::discussionBank()}) {
        const questions::QuestionFileContents c = questions::parseQuestionFile(bytes, layout->capacities);
        FUZZ_CHECK(c.sections.size() <= layout->sectionCount());
        for (int s = 0; s < c.sections.size(); ++s)
            FUZZ_CHECK(c.sections[s].size() <= layout->capacity(s + 1));
        if (c.ok()) {
            FUZZ_CHECK(c.sections.size() == layout->sectionCount());
            for (const auto &section : c.sections)
                FUZZ_CHECK(!section.isEmpty() && !section.first().answers.isEmpty());
        }

        // A bank whose file can never be found: a draw that reads it again keeps these contents.
        questions::QuestionBank bank(questions::BankLayout{QString(), layout->capacities});
        bank.setContents(c);
        ByteRandom random(bytes);
        for (int s = 1; s <= layout->sectionCount(); ++s) {
            for (int n = 0; n < 3; ++n) {
                const questions::QuestionBank::Pick pick = bank.pick(s, random, nullptr);
                FUZZ_CHECK(pick.ok == bank.hasAskable(s));
                if (!pick.ok)
                    break;
                FUZZ_CHECK(pick.record.isAskable());
                const questions::PreparedQuestion q =
                    questions::prepareAnswerChoices(pick.record.question, pick.record.answers, n == 1, random);
                FUZZ_CHECK(q.correctBox >= 0 && q.correctBox <= 3);
                FUZZ_CHECK(q.choices[q.correctBox] == q.correctAnswer);
            }
        }
    }
    return 0;
}
