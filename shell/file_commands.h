#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "report/lab_report.h"
#include "shell/file_command_host.h"

class QSettings;
class QWidget;

namespace resotron {

class Actions;

// What a file dialog is asked for, and what the student chose in it.
struct FileRequest {
    bool save = true;
    QString caption;
    // Name filters, «Описание (*.suffix)»; the first one is preselected.
    QStringList filters;
    // The name the dialog proposes; empty for none.
    QString proposed;
};

struct FileChoice {
    QString path;   // empty: cancelled
    QString filter; // the chosen one of the request's filters
};

// Asks for a file; the window's own dialogs by default, a script in tests.
using FileChooser = std::function<FileChoice(const FileRequest&)>;

// The «Файл» menu: parameter files and the recent ones, the active pane's
// image saved or copied, the data exported as CSV, the lab report as PDF and
// printed: what the actions of that menu do.
class FileCommands : public QObject {
    Q_OBJECT
public:
    // `store` keeps the recent files; it and `actions` must outlive the commands.
    FileCommands(FileCommandHost host, Actions& actions, QSettings& store);

    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    // Newest first, as the menu lists them.
    QStringList RecentFiles() const;
    // Takes the file's system, values and settings into the window, a
    // class's variant as the variant open; false, with one message naming
    // the file, when it cannot be taken.
    bool OpenParameterFile(const QString& path);
    // Asks where, proposing variant-07.answers.json, and writes the answers
    // whole; false when cancelled or, with one message, not written.
    bool SaveAnswers(const std::string& variant, const std::vector<std::pair<std::string, double>>& answers,
                     int checksUsed);
    // The report of what the window shows now, as «Отчёт…» writes it.
    LabReport AssembleReport() const;
    // The picture pane a click makes the active one; the scene until then.
    void WatchPane(QWidget* pane);
    // The pane the student clicked last: scene, oscillogram or diagram.
    QWidget* ActivePane() const;
    // «Экспорт данных» has something to write: a run, a sweep, a
    // measurement or points taken by hand.
    bool HasExport() const;

signals:
    // The recent files' items were shown anew.
    void recentFilesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnOpen();
    void OnSaveParameters();
    void OnSaveImage();
    void OnCopy();
    void OnExport();
    // False, with a message asking for a new run, while the run shown no
    // longer describes the form.
    bool ReportMatchesForm();
    void OnReport();
    void OnPrint();
    void OnRecent(int index);
    void Remember(const QString& path);
    void Forget(const QString& path);
    void ShowRecentFiles();
    void ShowProblem(const QString& text);

    FileCommandHost m_host;
    Actions& m_actions;
    QSettings& m_store;
    FileChooser m_chooser;
    // The scene keeps the keys whichever pane was clicked; a click on a plot
    // makes it the pane the images are taken of.
    QPointer<QWidget> m_clickedPane;
};

// The suffix of a name filter's first pattern: "png" of «PNG (*.png)».
QString FilterSuffix(const QString& filter);

} // namespace resotron
