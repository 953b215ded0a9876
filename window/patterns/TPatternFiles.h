#pragma once

#include <QObject>
#include <QString>

#include "window/TDialogs.h"

class QLabel;
class QPushButton;
class QWidget;
class TFrmShowDOW;
class TFrmShowDigit;
class TPatternDocument;

// What the pattern files read from and write to beyond their own controls: the configurator's
// file names and shared dialogs, and the two documents whose patterns they save, load and show.
struct TPatternFileLinks {
    QWidget* Window;
    TDialogs& Dialogs;
    QString& DowPatternFile;
    QString& BigPatternFile;
    TFileDialog& OpenDialog;
    TFileDialog& SaveDialog;
    TPatternDocument& DowDocument;
    TPatternDocument& BigDocument;
};

// Saving and loading the two kinds of pattern file, and the preview windows that show the patterns.
class TPatternFiles : public QObject {
    Q_OBJECT
public:
    explicit TPatternFiles(const TPatternFileLinks& links, QObject* parent = nullptr);
    ~TPatternFiles() override;

    // The buttons, wired, and the file label, each placed in its turn among its tab's controls;
    // the digits' buttons come last and bring the preview windows, owned by the links' window.
    void AddDayButtons(QWidget* panel);
    void AddFileLabel(QWidget* panel);
    void AddDigitButtons(QWidget* panel);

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
    void OnClick(QPushButton* button, void (TPatternFiles::*handler)());
    // Save and Load of either document, under the file name remembered for its kind.
    void Save(TPatternDocument& document, QString& remembered);
    [[nodiscard]] bool ChooseToLoad(const TPatternDocument& document, QString& remembered);
    void Load(TPatternDocument& document, const QString& path);

    TPatternFileLinks links_;
    QPushButton* btLoad_ = nullptr;
    QPushButton* btSave_ = nullptr;
    QPushButton* btShowDOWPattern_ = nullptr;
    QLabel* lbFile_ = nullptr;
    QPushButton* btLoadBig_ = nullptr;
    QPushButton* btSaveBig_ = nullptr;
    QPushButton* btShowPattern_ = nullptr;
    TFrmShowDigit* frmShowDigit_ = nullptr;
    TFrmShowDOW* frmShowDOW_ = nullptr;
};
