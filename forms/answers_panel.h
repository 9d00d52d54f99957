#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/variant.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace resotron {

// The questions of the variant open: a field for each answer, «Проверить»
// that says right or wrong within the tolerance as long as self-checks are
// left, and «Сохранить ответы», which the window does. The answers typed
// stay while the variant does; another variant starts empty.
class AnswersPanel : public QWidget {
    Q_OBJECT
public:
    explicit AnswersPanel(QWidget* parent = nullptr);

    // Empties the panel and asks the sheet's questions; a sheet without
    // questions leaves the panel empty.
    void ShowVariant(const VariantSheet& sheet);
    void Clear();
    bool HasVariant() const { return !m_rows.empty() || !m_label.empty(); }

    // The typed answers that read as numbers, by result key in the sheet's
    // order; the others are left out.
    std::vector<std::pair<std::string, double>> Answers() const;
    int ChecksUsed() const { return m_counter.Used(); }
    int ChecksLeft() const { return m_counter.Left(); }

    QLineEdit* Field(const std::string& key) const;
    QLabel* Verdict(const std::string& key) const;
    QPushButton* CheckButton() const { return m_check; }
    QPushButton* SaveButton() const { return m_save; }
    QLabel* ChecksNote() const { return m_note; }

public slots:
    // Checks every answer typed; once none is left, says so and checks nothing.
    void Check();

signals:
    void saveRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct AnswerRow {
        Question question;
        QLabel* label;
        QLineEdit* field;
        QLabel* verdict;
        // The verdict shown last, to say again in another language.
        std::optional<AnswerVerdict> shown;
        bool empty = false;
    };
    void Retranslate();
    void ShowVerdict(AnswerRow& row);
    void ShowChecksLeft();

    std::string m_label;
    int m_allowed = 0;
    AttemptCounter m_counter{0};
    std::vector<AnswerRow> m_rows;
    QLabel* m_heading;
    QGridLayout* m_grid;
    QPushButton* m_check;
    QPushButton* m_save;
    QLabel* m_note;
};

} // namespace resotron
