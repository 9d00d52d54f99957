/*
 * Builds one grid row (label, answer field, verdict label) for each question of a variant sheet
 * and counts self-checks with an AttemptCounter. ShowVariant calls Clear and then fills the rows.
 * Check spends one attempt per press, stores each row's verdict in `shown` and refreshes the note
 * through ShowChecksLeft. Retranslate sets every text again from that stored state, so a language
 * change redraws the verdicts without losing them, and editing a field drops only that row's
 * verdict. The save button only emits saveRequested, and Answers hands over the typed numbers.
 */
#include "forms/answers_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_syntax.h"
#include "core/parameter_table.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {

// A number as a form field reads it (a decimal comma too); nothing otherwise.
std::optional<double> TypedNumber(const QLineEdit* field)
{
    // Trimmed first, so text that is only spaces counts as empty and is refused before
    // IsValidNumber sees it.
    const std::string text = field->text().trimmed().toStdString();
    if (text.empty() || !IsValidNumber(text))
        return std::nullopt;
    return FieldValue(text);
}

} // namespace

AnswersPanel::AnswersPanel(QWidget* parent)
    : QWidget(parent), m_heading(new QLabel(this)), m_grid(new QGridLayout), m_check(new QPushButton(this)),
      m_save(new QPushButton(this)), m_note(new QLabel(this))
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 4, 6, 4);
    m_heading->setObjectName(QStringLiteral("answersHeading"));
    m_heading->setWordWrap(true);
    page->addWidget(m_heading);
    m_grid->setColumnStretch(0, 1);
    page->addLayout(m_grid);
    auto* buttons = new QHBoxLayout;
    m_check->setObjectName(QStringLiteral("checkAnswers"));
    m_save->setObjectName(QStringLiteral("saveAnswers"));
    buttons->addWidget(m_check);
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    page->addLayout(buttons);
    m_note->setObjectName(QStringLiteral("checksLeft"));
    m_note->setWordWrap(true);
    page->addWidget(m_note);
    // No taller than its rows: the results above keep the rest of the column.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    connect(m_check, &QPushButton::clicked, this, &AnswersPanel::Check);
    connect(m_save, &QPushButton::clicked, this, &AnswersPanel::saveRequested);
    // Clear runs last so the button texts, the empty heading and the disabled check and save
    // buttons are set before any variant is shown.
    Clear();
}

void AnswersPanel::Clear()
{
    // The rows hold the only pointers to their widgets, so the widgets are deleted before
    // m_rows.clear() forgets them.
    for (AnswerRow& row : m_rows) {
        delete row.label;
        delete row.field;
        delete row.verdict;
    }
    m_rows.clear();
    m_label.clear();
    m_allowed = 0;
    m_counter = AttemptCounter(0);
    Retranslate();
}

void AnswersPanel::ShowVariant(const VariantSheet& sheet)
{
    Clear();
    m_label = sheet.label;
    m_allowed = sheet.attempts;
    m_counter = AttemptCounter(sheet.attempts);
    for (const Question& question : sheet.questions) {
        // A question whose key names no known result gets no row, so there can be fewer rows than
        // questions, and Field and Verdict return null for such a key.
        if (!ResultKeyByName(question.key))
            continue;
        AnswerRow row{question, new QLabel(this), new QLineEdit(this), new QLabel(this), std::nullopt};
        const QString key = QString::fromStdString(question.key);
        row.field->setObjectName(key);
        row.verdict->setObjectName(QStringLiteral("verdict_") + key);
        row.label->setWordWrap(true);
        row.label->setBuddy(row.field);
        row.field->setMaximumWidth(110);
        // A new text is not what was checked.
        connect(row.field, &QLineEdit::textEdited, this, [this, field = row.field] {
            for (AnswerRow& r : m_rows)
                if (r.field == field) {
                    r.shown.reset();
                    ShowVerdict(r);
                }
        });
        // Taken before push_back, so the first question lands in grid row 0, the second in row 1,
        // and so on.
        const int line = static_cast<int>(m_rows.size());
        m_grid->addWidget(row.label, line, 0);
        m_grid->addWidget(row.field, line, 1);
        m_grid->addWidget(row.verdict, line, 2);
        m_rows.push_back(row);
    }
    Retranslate();
}

std::vector<std::pair<std::string, double>> AnswersPanel::Answers() const
{
    std::vector<std::pair<std::string, double>> answers;
    for (const AnswerRow& row : m_rows)
        if (const std::optional<double> value = TypedNumber(row.field))
            answers.emplace_back(row.question.key, *value);
    return answers;
}

QLineEdit* AnswersPanel::Field(const std::string& key) const
{
    for (const AnswerRow& row : m_rows)
        if (row.question.key == key)
            return row.field;
    return nullptr;
}

QLabel* AnswersPanel::Verdict(const std::string& key) const
{
    for (const AnswerRow& row : m_rows)
        if (row.question.key == key)
            return row.verdict;
    return nullptr;
}

void AnswersPanel::Check()
{
    // With no checks left or no rows, the press does nothing and leaves the note as it was.
    if (m_counter.Left() == 0 || m_rows.empty())
        return;
    bool anyNumber = false;
    for (const AnswerRow& row : m_rows)
        anyNumber = anyNumber || TypedNumber(row.field).has_value();
    // Text that does not read as a number, such as "abc", does not count here, so a press with
    // only such text spends nothing.
    if (!anyNumber) {
        m_note->setText(tr("Введите хотя бы один ответ числом: проверка не потрачена."));
        return;
    }
    // One check is one press, however many answers it looks at.
    m_counter = AttemptCounter(m_allowed, m_counter.Used() + 1);
    for (AnswerRow& row : m_rows) {
        // Empty rows get no verdict. Non-empty text that is not a number still goes to
        // CheckAnswer, which can return NotANumber.
        row.empty = row.field->text().trimmed().isEmpty();
        row.shown = row.empty ? std::nullopt
                              : std::optional<AnswerVerdict>(CheckAnswer(row.question, row.field->text().toStdString()));
        ShowVerdict(row);
    }
    ShowChecksLeft();
}

void AnswersPanel::ShowVerdict(AnswerRow& row)
{
    QString text;
    QString colour;
    // Without a verdict, the text and the style sheet are both cleared, so no colour lingers from
    // an earlier check.
    if (row.shown) {
        switch (*row.shown) {
        case AnswerVerdict::Right:
            text = tr("✓ верно");
            colour = QStringLiteral("#1b7a1b");
            break;
        case AnswerVerdict::Wrong:
            text = tr("✗ неверно");
            colour = QStringLiteral("#b01818");
            break;
        case AnswerVerdict::NotANumber:
            text = tr("не число");
            colour = QStringLiteral("#8a5a00");
            break;
        }
    }
    row.verdict->setText(text);
    row.verdict->setStyleSheet(colour.isEmpty() ? QString() : QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(colour));
    // Read out whole by a screen reader: the mark alone says nothing.
    row.verdict->setAccessibleName(text.isEmpty() ? QString() : row.label->text() + QStringLiteral(": ") + text);
}

void AnswersPanel::ShowChecksLeft()
{
    const bool none = m_counter.Left() == 0;
    // The check button is enabled only when there are rows and checks remain.
    m_check->setEnabled(!m_rows.empty() && !none);
    if (m_rows.empty())
        m_note->setText(QString());
    else if (m_allowed == 0)
        m_note->setText(tr("Проверка ответов в этом варианте не предусмотрена."));
    else if (none)
        m_note->setText(tr("Проверок не осталось: сохраните ответы и сдайте файл."));
    else
        m_note->setText(tr("Осталось проверок: %1").arg(m_counter.Left()));
}

void AnswersPanel::Retranslate()
{
    m_check->setText(tr("Проверить"));
    m_save->setText(tr("Сохранить ответы..."));
    m_save->setEnabled(!m_rows.empty());
    m_heading->setText(m_label.empty() ? QString()
                                       : tr("Вариант %1: найдите по движению модели и введите").arg(QString::fromStdString(m_label)));
    for (AnswerRow& row : m_rows) {
        // The label is looked up again because its text depends on the current language.
        if (const ResultKey* key = ResultKeyByName(row.question.key))
            row.label->setText(QString::fromStdString(QuestionLabel(*key, TranslatedText)));
        ShowVerdict(row);
    }
    ShowChecksLeft();
}

void AnswersPanel::changeEvent(QEvent* event)
{
    // A new translator sends LanguageChange, and all texts and verdicts are redrawn in the new
    // language.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

} // namespace resotron
