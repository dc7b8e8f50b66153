/*
 * Builds the windows of signing in and of choosing between two copies of the progress.
 * `FacebookUIController` receives references to the parts, and most buttons call its methods,
 * while the sheet for name and password has a `SignInSheet` of its own. The status panel has to be
 * built first, because the windows about the choice become its children and vanish with it. Those
 * that may be needed after it has gone hang from the canvas instead.
 */
#include "scenes/startup/LoginScreen.h"

#include "game/backend/FacebookUIController.h"
#include "game/backend/SignInSheet.h"
#include "scenes/kit/Kit.h"

#include <fmt/format.h>

namespace tc {

namespace {

/// Above the home screen and its top bar, below the loading screen.
constexpr int kCanvasOrder = 90;

// Six rows starting at -112 end at -282, which leaves room for the buttons at the foot of a window
// 400 high.
constexpr float kRowHeight = 34;
// The middle of this device's column. The cloud's lies 70 further right, at 114.
constexpr float kColumnX = 44;

/// One line of the compare window: an icon, the name, and a value for each copy.
struct Rows {
    Object& body;
    FacebookUIController& screen;
    // The height of the next row. Each `add` moves it down, so the order of the calls is the order
    // on the screen.
    float y = -112;

    // `field` points to a member of `Column`, so one call can fill the same field of both `local`
    // and `cloud`. `name` builds the object names and the text key: "Stars" gives "StarsIcon",
    // "Sync.Stars", "LocalStars" and "CloudStars".
    void add(const char* icon, const char* name, Ref<Text> FacebookUIController::Column::*field) {
        kit::icon(body, fmt::format("{}Icon", name), icon, place::top({-118, y}, {24, 24}));
        kit::sentence(body, fmt::format("{}Name", name), fmt::format("Sync.{}", name), place::top({-62, y}, {80, 24}),
                      13)
            .aligned(Align::Start);
        // Created without a caption; the controller gets the reference through which the value can
        // be written.
        screen.local.*field =
            kit::title(body, fmt::format("Local{}", name), kit::literal(), place::top({kColumnX, y}, {70, 26}), 16);
        screen.cloud.*field = kit::title(body, fmt::format("Cloud{}", name), kit::literal(),
                                         place::top({kColumnX + 70, y}, {70, 26}), 16);
        y -= kRowHeight;
    }
};

// Fills `screen.loadingPanel`, which `addLoginScreen` dereferences straight afterwards.
void addStatus(Object& canvas, FacebookUIController& screen) {
    Object& panel = addRect(canvas, "Screen");
    // Takes the touches, so that they do not reach the home screen behind.
    kit::backdrop(panel).raycastTarget = true;
    kit::logo(panel, place::centre({0, 205}, {210, 112}));
    // Groups the spinner, the status line and the sign-in button, so that they can be shown or
    // hidden together.
    Object& waiting = addRect(panel, "Waiting");
    screen.waiting = waiting;
    Object& spot = addRect(waiting, "Spinner", place::centre({0, -10}, {}));
    kit::glow(spot, place::centre({}, {220, 220}), kWhite.withAlpha(0.3F));
    kit::playWhenShown(kit::icon(spot, "Cloud", "cloud", place::centre({}, {96, 96})).object(), kit::pulse());
    screen.initStatusText = kit::title(waiting, "Status", "Sync.SigningIn", place::bottom({0, 128}, {330, 30}), 17);
    Button& signIn =
        kit::labelledButton(waiting, "LogIn", "cloud", "SignIn.SignIn", place::bottom({0, 60}, {180, 50}), kit::kBlue);
    signIn.onClick(screen, &FacebookUIController::LogWithFacebook);
    screen.logButton = signIn.object();
    // In the very place of the "LogIn" button, so the two must not be visible at once; this one
    // starts hidden. It belongs to the panel and not to "Waiting", so it can stay when that group
    // is hidden.
    Button& exit = kit::button(panel, "Exit", "Sync.PlayOffline", place::bottom({0, 60}, {180, 50}));
    exit.onClick(screen, &FacebookUIController::ExitWithLocalCopy);
    exit.object().setActive(false);
    screen.exitButton = exit.object();
    screen.loadingPanel = panel;
}

// It gets no close button: the one way on from here is to compare the copies.
void addConflict(Object& panel, FacebookUIController& screen) {
    const kit::Window window = kit::window(panel, "Conflict", "Sync.ConflictTitle", {290, 300}, kit::kGold);
    kit::icon(window.body, "Phone", "phone", place::top({-50, -84}, {64, 64}));
    kit::icon(window.body, "Swap", "swap", place::top({0, -84}, {30, 30}));
    kit::icon(window.body, "Cloud", "cloud", place::top({50, -84}, {64, 64}));
    kit::sentence(window.body, "Text", "Sync.ConflictText", place::band(1, -172, 80, 22));
    kit::button(window.body, "Compare", "Sync.Compare", place::bottom({0, 44}, {180, 50}))
        .onClick(screen, &FacebookUIController::ShowCompareWindow);
    screen.conflictWindow = window.root;
}

void addCompare(Object& panel, FacebookUIController& screen) {
    const kit::Window window = kit::window(panel, "Compare", "Sync.CompareTitle", {310, 400});
    Object& body = window.body;
    // The headings use the same column positions as `Rows`, so a change of `kColumnX` moves
    // headings and values together.
    kit::icon(body, "LocalIcon", "phone", place::top({kColumnX, -52}, {30, 30}));
    kit::sentence(body, "LocalHeading", "Sync.ThisDevice", place::top({kColumnX, -78}, {72, 20}), 12);
    kit::icon(body, "CloudIcon", "cloud", place::top({kColumnX + 70, -52}, {30, 30}));
    kit::sentence(body, "CloudHeading", "Sync.Cloud", place::top({kColumnX + 70, -78}, {72, 20}), 12);

    // Holds references to `body` and `screen`, so it serves just while this window is being built.
    Rows rows{body, screen};
    using Column = FacebookUIController::Column;
    // Each name needs a text under "Sync.", and it may differ from the field: "Levels" shows
    // `maxProgress` and "Gear" shows `equipment`.
    rows.add("star", "Stars", &Column::totalStars);
    rows.add("goal", "Levels", &Column::maxProgress);
    rows.add("coin", "Coins", &Column::coins);
    rows.add("diamond", "Diamonds", &Column::diamonds);
    rows.add("heart", "Hearts", &Column::hearts);
    rows.add("shirt", "Gear", &Column::equipment);

    // The flag tells which copy was picked: false for this device's, true for the cloud's. Both
    // buttons lead to the confirmation window and not straight to the choice.
    kit::button(body, "KeepLocal", "Sync.KeepThis", place::bottom({-72, 44}, {130, 50}), kit::kBlue)
        .onClick(screen, &FacebookUIController::ShowConfirmationWindow, false);
    kit::button(body, "KeepCloud", "Sync.KeepCloud", place::bottom({72, 44}, {130, 50}))
        .onClick(screen, &FacebookUIController::ShowConfirmationWindow, true);
    screen.comparePanel = window.root;
}

void addConfirmation(Object& panel, FacebookUIController& screen) {
    const kit::Window window = kit::window(panel, "Confirmation", "Sync.ConfirmTitle", {280, 260}, kit::kRed);
    kit::icon(window.body, "Alert", "alert", place::top({0, -78}, {56, 56}));
    // Left blank here, as the one window serves both choices and the controller holds the text.
    screen.confirmationText = kit::sentence(window.body, "Text", kit::literal(), place::band(1, -154, 70, 22));
    kit::button(window.body, "Cancel", "Button.Cancel", place::bottom({-67, 44}, {124, 48}), kit::kBlue)
        .onClick(screen, &FacebookUIController::CancelConfirmation);
    kit::button(window.body, "Confirm", "Sync.Confirm", place::bottom({67, 44}, {124, 48}))
        .onClick(screen, &FacebookUIController::AcceptConfirmation);
    screen.confirmationWindow = window.root;
}

void addTimeOut(Object& panel, FacebookUIController& screen) {
    const kit::Window window = kit::window(panel, "TimeOut", "Sync.TimeOutTitle", {280, 270}, kit::kBlue);
    kit::icon(window.body, "Cloud", "cloud", place::top({0, -84}, {70, 70}));
    // Added after the cloud and set off from its middle, so that it lies over the cloud's corner
    // as a badge.
    kit::icon(window.body, "Lock", "stopwatch", place::top({34, -104}, {30, 30}));
    kit::sentence(window.body, "Text", "Sync.TimeOutText", place::band(1, -164, 62, 22));
    kit::button(window.body, "Play", "Sync.PlayOffline", place::bottom({0, 44}, {180, 50}))
        .onClick(screen, &FacebookUIController::AcceptTimeOut);
    screen.timeOutWindow = window.root;
}

/// The reward for the first sign-in of a social account. In front, for it comes after the login screen has gone.
void addLoginGift(Object& canvas, FacebookUIController& screen) {
    const kit::Window window = kit::window(canvas, "LoginGift", "Login.GiftTitle", {280, 290}, kit::kGold);
    // Glow, icon and amount share this parent, so the controller can treat them as one through
    // `fireballContainer`.
    Object& fireballs = addRect(window.body, "Fireballs", place::top({0, -92}, {120, 90}));
    kit::glow(fireballs, place::centre({}, {150, 150}), kWhite.withAlpha(0.35F));
    kit::icon(fireballs, "Icon", "fire", place::centre({-12, 0}, {72, 72}));
    // The amount comes from the controller's own constant, so changing the reward changes the
    // picture with it.
    kit::title(fireballs, "Amount", kit::literal(fmt::format("x{}", FacebookUIController::kLoginReward)),
               place::centre({40, -24}, {60, 34}), 24);
    screen.fireballContainer = fireballs;
    screen.description = kit::sentence(window.body, "Text", kit::literal(), place::band(1, -168, 66, 20), 14);
    // The caption starts blank, and `buttonText` below is the way to set it.
    Button& collect = kit::button(window.body, "Collect", kit::literal(), place::bottom({0, 42}, {170, 50}));
    collect.onClick(screen, &FacebookUIController::GiveFacebookReward);
    // Finds the caption by its name within the button's face. The result is used at once, so this
    // relies on the kit calling that child "Label".
    screen.buttonText = collect.face->find("Label")->get<Text>();
    screen.loginGift = window.root;
}

/// The settings' way to the social account: the offer to sign in, and the search for what the account played
/// before. Over the home screen, for the login screen has gone by then.
void addSettingsWindows(Object& canvas, FacebookUIController& screen) {
    const kit::Window offer = kit::window(canvas, "SocialSignIn", "SignIn.Title", {290, 270}, kit::kBlue);
    kit::glow(offer.body, place::top({0, -86}, {170, 130}), kWhite.withAlpha(0.3F));
    kit::icon(offer.body, "Friends", "friends", place::top({0, -86}, {76, 76}));
    kit::sentence(offer.body, "Text", "SignIn.Text", place::band(1, -160, 52, 22), 14);
    kit::labelledButton(offer.body, "SignIn", "cloud", "SignIn.SignIn", place::bottom({0, 44}, {180, 50}), kit::kBlue)
        .onClick(screen, &FacebookUIController::LogWithFacebook);
    // Lets the player turn the offer down without signing in.
    offer.addCloseButton();
    screen.facebookLoginPanel = offer.root;

    const kit::Window status = kit::window(canvas, "SocialStatus", "SignIn.Title", {290, 250}, kit::kBlue);
    kit::playWhenShown(kit::icon(status.body, "Cloud", "cloud", place::top({0, -88}, {80, 80})).object(), kit::pulse());
    screen.connectStatusText = kit::sentence(status.body, "Status", kit::literal(), place::band(1, -150, 44, 20), 15);
    // Calls the same method as the login screen's "Exit", but needs its own reference,
    // `statusExitButton`, because either window may be the one in use. It too starts hidden.
    Button& exit = kit::button(status.body, "Exit", "Sync.PlayOffline", place::bottom({0, 42}, {160, 48}));
    exit.onClick(screen, &FacebookUIController::ExitWithLocalCopy);
    exit.object().setActive(false);
    screen.statusExitButton = exit.object();
    status.addCloseButton();
    screen.facebookLoginStatus = status.root;
}

/// In front of everything, for it may be asked for from the settings as well as at start-up.
void addSignInSheet(Object& canvas) {
    const kit::Window window = kit::window(canvas, "SignIn", "SignIn.Title", {300, 330}, kit::kBlue);
    // The component sits on the canvas and not in the window it controls, so it does not depend on
    // that window being shown.
    auto& sheet = canvas.add<SignInSheet>();
    sheet.window = window.root;
    kit::sentence(window.body, "Text", "SignIn.Text", place::band(1, -70, 44, 22), 13);
    sheet.name = kit::inputField(window.body, "Name", "SignIn.Name", place::top({0, -124}, {240, 40}));
    sheet.name->maxLength = 25;
    sheet.password = kit::inputField(window.body, "Password", "SignIn.Password", place::top({0, -174}, {240, 40}));
    sheet.password->secret = true;
    sheet.password->maxLength = 128;
    // Blank until there is something to report, in red to stand apart from the text above the
    // fields.
    sheet.problem = kit::sentence(window.body, "Problem", kit::literal(), place::band(1, -214, 30, 22), 12)
                        .colored(kit::kRed.bottom);
    kit::button(window.body, "SignIn", "SignIn.SignIn", place::bottom({-70, 42}, {128, 48}))
        .onClick(sheet, &SignInSheet::SignIn);
    kit::button(window.body, "Create", "SignIn.Create", place::bottom({70, 42}, {128, 48}), kit::kGold)
        .onClick(sheet, &SignInSheet::CreateAccount);
    // Made by hand and not with `addCloseButton`, so that closing the window runs
    // `SignInSheet::Cancel` and the sheet learns that the player gave up.
    kit::closeButton(window.body, place::topRight({-8, -6}, {35, 39})).onClick(sheet, &SignInSheet::Cancel);
}

} // namespace

void addLoginScreen(World& world) {
    Object& canvas = kit::canvas(world, "FacebookCanvas", kCanvasOrder);
    auto& screen = canvas.add<FacebookUIController>();
    addStatus(canvas, screen);
    // Valid only after `addStatus` has set it.
    Object& panel = *screen.loadingPanel;
    addConflict(panel, screen);
    addCompare(panel, screen);
    addConfirmation(panel, screen);
    addTimeOut(panel, screen);
    addSettingsWindows(canvas, screen);
    // The gift comes after the settings' windows and the sheet last of all, which keeps the sheet
    // in front of the rest.
    addLoginGift(canvas, screen);
    addSignInSheet(canvas);
}

} // namespace tc
