#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "window/TDialogs.h"

class QLabel;
class QPushButton;
class QWidget;
class TFrmShowDOW;
class TFrmShowDigit;
class TPatternEditor;

// What the pattern files read from and write to beyond their own controls: the configurator's
// file names and shared dialogs, and the two editors whose patterns they save, load and show.
struct TPatternFileLinks {
    QWidget* Window;
    TDialogs& Dialogs;
    QString& DowPatternFile;
    QString& BigPatternFile;
    TFileDialog& OpenDialog;
    TFileDialog& SaveDialog;
    TPatternEditor& DowEditor;
    TPatternEditor& BigEditor;
};

// Saving and loading the two kinds of pattern file, and the preview windows that show the patterns.
class TPatternFiles : public QObject {
    Q_OBJECT
public:
    explicit TPatternFiles(QObject* parent = nullptr);
    ~TPatternFiles() override;

    // The buttons and the file label, each placed in its turn among its tab's controls.
    void AddDayButtons(QWidget* panel);
    void AddFileLabel(QWidget* panel);
    void AddDigitButtons(QWidget* panel);
    // Wires the buttons and makes the preview windows, owned by the links' window.
    void Link(const TPatternFileLinks& links);

    [[nodiscard]] QPushButton* BtLoad() const { return btLoad_; }
    [[nodiscard]] QPushButton* BtSave() const { return btSave_; }
    [[nodiscard]] QPushButton* BtShowDOWPattern() const { return btShowDOWPattern_; }
    [[nodiscard]] QLabel* LbFile() const { return lbFile_; }
    [[nodiscard]] QPushButton* BtLoadBig() const { return btLoadBig_; }
    [[nodiscard]] QPushButton* BtSaveBig() const { return btSaveBig_; }
    [[nodiscard]] QPushButton* BtShowPattern() const { return btShowPattern_; }
    [[nodiscard]] TFrmShowDOW* FrmShowDOW() const { return frmShowDOW_; }
    [[nodiscard]] TFrmShowDigit* FrmShowDigit() const { return frmShowDigit_; }

    void BtSaveClick();
    void BtLoadPatternClick();
    void BtSaveBigClick();
    void BtLoadBigClick();
    void BtShowDOWPatternClick();
    void BtShowPatternClick();

private:
    QPushButton* btLoad_ = nullptr;
    QPushButton* btSave_ = nullptr;
    QPushButton* btShowDOWPattern_ = nullptr;
    QLabel* lbFile_ = nullptr;
    QPushButton* btLoadBig_ = nullptr;
    QPushButton* btSaveBig_ = nullptr;
    QPushButton* btShowPattern_ = nullptr;
    TFrmShowDigit* frmShowDigit_ = nullptr;
    TFrmShowDOW* frmShowDOW_ = nullptr;
    std::unique_ptr<TPatternFileLinks> links_;
};
