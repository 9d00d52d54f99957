#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace resotron {

class RunController;

// «Мои измерения»: the points of the resonance curve the student took by
// hand on live runs, in order of ω, with the theory beside each and Q from
// their half-power width beside the theory's. A point taken before the
// steady state is marked. Delete or «Удалить» removes the selected point.
// Hidden while there are none; without the theory while a variant hides
// values. Must not outlive the controller.
class RecordedPointsTable : public QWidget {
    Q_OBJECT
public:
    explicit RecordedPointsTable(RunController& controller, QWidget* parent = nullptr);

    // Columns: ω, A, φ, A theory, φ theory.
    QTableWidget* Table() const { return m_table; }
    QPushButton* RemoveButton() const { return m_removeButton; }
    // «Q по моим измерениям: …».
    QLabel* QualityLine() const { return m_quality; }
    // The point of RecordedPoints::All() a row shows.
    int PointOfRow(int row) const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Retranslate();
    void Refresh();
    void RemoveSelected();
    void FollowSelection();

    RunController& m_controller;
    QLabel* m_title;
    QTableWidget* m_table;
    QLabel* m_quality;
    QPushButton* m_removeButton;
};

} // namespace resotron
