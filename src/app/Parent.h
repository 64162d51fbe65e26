#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <functional>

namespace app {

// The main window: one MDI frame that every document and report opens in.
class Parent : public QMainWindow {
    Q_OBJECT
public:
    explicit Parent(QWidget* parent = nullptr);
    ~Parent() override;

    static Parent* instance();

    // Runs once, after the login state is filled: opens Veskconn, binds the
    // rights lookup, starts the dashboard and checks the screen width.
    void load();

    QMdiArea* mdiArea() const { return mdi_; }
    QStatusBar* VeskStatusBar() const { return statusBar(); }
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

    QTimer* AccTimer;
    QTimer* InvTimer;
    QTimer* CostTimer;
    qint16 ExitOpt = 0;
    qint16 VeskWelcome = 0;

    // The "&Back-Up Utility" entry: back up and close without the question.
    void backUpAndExit();

    // One handler per menu array, given the chosen entry's index; an index
    // the array does not hold does nothing.
    void onGen(int index);
    void onMaintain(int index);
    void onPurchMod(int index);
    void onSalMod(int index);
    void onAdjMod(int index);
    void onAccAdj(int index);
    void onReports(int index);
    void onPurReports(int index);
    void onSalReports(int index);
    void onHlp(int index);

    // True while the close closes the child windows: nothing may open then.
    bool closing() const { return closing_; }

    // "&Welcome Screen": the dashboard comes up (created anew when it was
    // closed) when the load allowed it, otherwise the fixed refusal.
    void showWelcomeScreen();

    // Where the back-up program lives: beside the executable.
    static QString backupProgramPath();
    // Test hooks: the program path and the screen width in pixels.
    static void setBackupProgramOverride(const QString& path);
    static void setScreenWidthOverride(int pixels);

    // What runs when the list and cost timers fire; the shared-list and cost
    // modules install their work here.
    static void setAccountListLoader(std::function<void()> f);
    static void setItemListLoader(std::function<void()> f);
    static void setCostRefresher(std::function<void()> f);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuBar();
    void chooseMenuEntry(const QString& array, int index);
    void runMenuEntry(const QString& array, int index);
    bool startBackupProgram();
    void unload();

    QMdiArea* mdi_;
    QLabel* panel1_;
    QLabel* panel2_;
    bool unloaded_ = false;
    bool closing_ = false;
};

// Screen width check: narrower than 15000 twips (1000 pixels) gets the message.
bool screenTooNarrow(int widthPixels);

}  // namespace app
