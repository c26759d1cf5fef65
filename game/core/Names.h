#pragma once
/// The fixed vocabulary the behaviours and scene set-ups share: tags, scene names, layers.
/// Always use these constants, never repeated literals.

namespace tags {
inline constexpr const char* kPingPongBall = "PingPongBall";
inline constexpr const char* kPingPongBallP = "PingPongBall_P";
inline constexpr const char* kPingPongBallDub = "PingPongBall_Dub";
inline constexpr const char* kPingPongBypass = "PingPong_Bypass";
inline constexpr const char* kPingPongBallPassthrough = "PingPongBall_Passthrough";
inline constexpr const char* kPPBallThrowIn = "PPBall_ThrowIn";
inline constexpr const char* kTable = "Table";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kPlayerBat = "Player_Bat";
inline constexpr const char* kPlayerBatHolder = "Player_Bat_Holder";
inline constexpr const char* kIbs = "Ibs";
inline constexpr const char* kBatAI = "BatAI";
inline constexpr const char* kPlaneAI = "PlaneAI";
inline constexpr const char* kTargetAIS = "TargetAIS";
inline constexpr const char* kTargetMS = "TargetMS";
inline constexpr const char* kServeTargetAIS = "ServeTargetAIS";
inline constexpr const char* kServeTargetAISExt = "ServeTargetAISExt";
inline constexpr const char* kServeTargetMS = "ServeTargetMS";
inline constexpr const char* kServeTargetMSExt = "ServeTargetMSExt";
inline constexpr const char* kEmptyCentre = "Empty_Centre";
inline constexpr const char* kEmptyForeFront = "Empty_ForeFront";
inline constexpr const char* kEmptyFront = "Empty_Front";
inline constexpr const char* kEmptyBack = "Empty_Back";
inline constexpr const char* kThirdCollisionChecker = "Third_Collision_Checker";
inline constexpr const char* kWhatScene = "What_Scene";
inline constexpr const char* kHitCountDisplay = "HitCountDisplay";
inline constexpr const char* kPlayerBehaviourDetector = "PlayerBehaviourDetector";
inline constexpr const char* kCameraHolder = "CameraHolder";
inline constexpr const char* kPlayOutManager = "PlayOutManager";
inline constexpr const char* kBallNullManager = "BallNullManager";
inline constexpr const char* kLastTouchDetect = "LastTouchDetect";
inline constexpr const char* kAIScoreText = "AIScoreText";
inline constexpr const char* kMyScoreText = "MyScoreText";
inline constexpr const char* kSaving = "Saving";
inline constexpr const char* kReminder = "Reminder";
inline constexpr const char* kReminderText = "ReminderText";
inline constexpr const char* kButtonTips = "ButtonTips";
inline constexpr const char* kGameTextCanvas = "GameTextCanvas";
inline constexpr const char* kBot = "Bot";
inline constexpr const char* kBot2 = "Bot2";
inline constexpr const char* kPracticeManager = "Practice_Manager";
inline constexpr const char* kMainCamera = "MainCamera";
}  // namespace tags

namespace scenes {
inline constexpr const char* kStartMenu = "StartMenu_B2";
inline constexpr const char* kStandardMatch = "Stadium_V C7 B";
inline constexpr const char* kP1 = "Stadium_V P1";
inline constexpr const char* kP1II = "Stadium_V P1 II";
inline constexpr const char* kPBH = "Stadium_V P_BH";
inline constexpr const char* kPBHII = "Stadium_V P_BH II";
inline constexpr const char* kPFHBH = "Stadium_V P_FH_BH";
inline constexpr const char* kPBHMidFH = "Stadium_V P_BH_Mid_FH";
inline constexpr const char* kPStepAroundFH = "Stadium_V P_Step_Around_FH";
inline constexpr const char* kPStepAroundFHII = "Stadium_V P_Step_Around_FH II";
inline constexpr const char* kPBlock = "Stadium_V P_Block";
inline constexpr const char* kPRandom = "Stadium_V P_Random";
inline constexpr const char* kLegendDefault = "Stadium_V E7";
inline constexpr const char* kLegendDefaultEasy = "Stadium_V E7 E";
inline constexpr const char* kLegendOken = "Stadium_V E7 Master Oken";
inline constexpr const char* kLegendOkenEasy = "Stadium_V E7 Master Oken E";
inline constexpr const char* kLegendGrolt = "Stadium_V E7 Da Grolt";
inline constexpr const char* kLegendGroltEasy = "Stadium_V E7 Da Grolt E";
inline constexpr const char* kLegendVorn = "Stadium_V E7 Da Vorn";
inline constexpr const char* kLegendVornEasy = "Stadium_V E7 Da Vorn E";
inline constexpr const char* kLegendLustro = "Stadium_V E7 De Lustro";
inline constexpr const char* kLegendLustroEasy = "Stadium_V E7 De Lustro E";
inline constexpr const char* kLegendBrisko = "Stadium_V E7 Da Brisko";
inline constexpr const char* kLegendBriskoEasy = "Stadium_V E7 Da Brisko E";
/// Set-up scene for engine checks of the runner.
inline constexpr const char* kEngineCheck = "EngineCheck";
/// Set-up scene showing the menu's service pieces (sponsor, rating, consent, support, board).
inline constexpr const char* kServicesCheck = "ServicesCheck";
}  // namespace scenes

/// Objects found by name rather than by tag.
namespace objects {
/// The lesson target whose side steers the target-plane lessons' return aims.
inline constexpr const char* kPlaneTarget = "Plane_Target";
}  // namespace objects

/// Operations called by name (messages) between the ball and the objects it reports to.
namespace messages {
inline constexpr const char* kAddToMyScore = "addToMyScore";
inline constexpr const char* kAddToAIScore = "addToAIScore";
inline constexpr const char* kScoringColourChange = "scoring_Colour_Change";
inline constexpr const char* kPlayScoringSound = "play_scoring_sound";
inline constexpr const char* kOffPlaneAICol = "offPlaneAICol";
/// Tips button ("ButtonTips"): `setColor(int)` writes its `Color`; `remindIfTipsOn` shows the
/// touch reminder when its `Color` is 1.
inline constexpr const char* kSetTipsColor = "setColor";
inline constexpr const char* kRemindIfTipsOn = "remindIfTipsOn";
}  // namespace messages

/// Resource paths of the ball template.
namespace resources {
inline constexpr const char* kBallMesh = "Meshes/Ball";
inline constexpr const char* kPaddleHitSound = "Sounds/PaddleHit";
inline constexpr const char* kTableBounceSound = "Sounds/TableBounce";
}  // namespace resources

/// Physics layers the code relies on (the collision switches act on pairs with layer 10).
namespace layers {
/// The live ball.
inline constexpr int kBall = 10;
}  // namespace layers

/// Scoring, practice-target and profile objects.
namespace tags {
inline constexpr const char* kTotalScoreChecker = "Total_Score_Checker";
inline constexpr const char* kTextCheerLeft = "TextCheerLeft";
inline constexpr const char* kTextCheerRight = "TextCheerRight";
inline constexpr const char* kCountryDetection = "CountryDetection";
}  // namespace tags
namespace objects {
/// The lesson's effects canvas holding the practice clock and score counter.
inline constexpr const char* kCanvasEffects = "CanvasEffects";
}  // namespace objects

/// The opponent: its paddle, return planes and serve switches.
namespace tags {
/// The tag of an object that has none (a retired return plane gets it).
inline constexpr const char* kUntagged = "Untagged";
}  // namespace tags
namespace messages {
inline constexpr const char* kBatAISound = "batAI_Sound";
inline constexpr const char* kManeuverPlaneAIRA = "maneuverPlaneAIRA";
inline constexpr const char* kManeuverPlaneAISM = "maneuverPlaneAISM";
/// Runs the opponent paddle's following step at once.
inline constexpr const char* kLateUpdate = "LateUpdate";
}  // namespace messages

/// The player's touch paddle: maneuver plane, swipe bar and touch hints.
namespace tags {
/// The swipe-bar canvas, switched off until a game has zoomed in.
inline constexpr const char* kManeuverCanvas = "ManeuverCanvas";
/// The hint text the second touch-zone hint shows over the upper zone.
inline constexpr const char* kThumbReturnText = "ThumbReturnText";
}  // namespace tags
namespace messages {
inline constexpr const char* kManeuverPlaneLB = "maneuverPlaneLB";
inline constexpr const char* kManeuverPlaneRA = "maneuverPlaneRA";
inline constexpr const char* kManeuverPlaneSM = "maneuverPlaneSM";
}  // namespace messages
namespace layers {
/// The player's maneuver plane: only the finger's ray meets it, nothing collides with it.
inline constexpr int kManeuverPlane = 8;
}  // namespace layers

/// Serve and drill launchers: the objects they find and the messages they send.
namespace tags {
/// The service text line of the match scenes.
inline constexpr const char* kServiceTalk = "Service_Talk";
}  // namespace tags
namespace objects {
/// The opponent's return plane, found by name by the launchers that message it.
inline constexpr const char* kPlaneAI = "PlaneAI";
/// Holder of the player's serve launchers armed by `OnLaunchable`.
inline constexpr const char* kBallLaunchEmptyMe = "BallLaunchEmptyMe";
/// Holder of the opponent's serve launchers A and B.
inline constexpr const char* kBallLaunchEmpty = "BallLaunchEmpty";
}  // namespace objects
namespace messages {
inline constexpr const char* kOnPlaneAICol = "onPlaneAICol";
}  // namespace messages
namespace resources {
/// Legacy clip the automatic serve launcher plays before each aim or throw.
inline constexpr const char* kSidespinServeClip = "SidespinServe";
}  // namespace resources

/// Control modes and speed settings: the mode buttons and the settings screen's mode buttons.
namespace objects {
/// The three mode buttons of the pause menu, each with its mode switch and colour change.
inline constexpr const char* kBtnAuto = "BtnAuto";
inline constexpr const char* kBtnSemiAuto = "BtnSemiAuto";
inline constexpr const char* kBtnManual = "BtnManual";
/// The settings screen's buttons for the automatic, semi-automatic and manual modes.
inline constexpr const char* kSettingsModeButton1 = "Canvas/Panel2/Button1";
inline constexpr const char* kSettingsModeButton2 = "Canvas/Panel2/Button2";
inline constexpr const char* kSettingsModeButton3 = "Canvas/Panel2/Button3";
}  // namespace objects

/// The match camera: animator parameters of the main camera and the ready prompt, and the
/// operations called by name on camera objects and the start-up UI switch.
namespace animparams {
/// Triggers of the main camera's zoom animator.
inline constexpr const char* kE7ZoomOut = "E7 Zoom Out";
inline constexpr const char* kE7Zoom = "E7 Zoom";
/// Triggers of the ready prompt's image and text animators.
inline constexpr const char* kReadyTrig = "ReadyTrig";
inline constexpr const char* kUnreadyTrig = "UnreadyTrig";
inline constexpr const char* kReadyTextTrig = "Ready Text Trig";
inline constexpr const char* kUnreadyTextTrig = "Unready Text Trig";
}  // namespace animparams
namespace messages {
inline constexpr const char* kMoveCameraBack = "moveCameraBack";
inline constexpr const char* kMoveCameraForward = "moveCameraForward";
/// Shows the start-up UI items again (the start-up UI switch).
inline constexpr const char* kUIitemsOn = "UIitemsOn";
}  // namespace messages

/// The match manager, the ready button, the result words and panels, and the scene flow.
namespace tags {
/// The ready button's object; its button is enabled and disabled by the match manager.
inline constexpr const char* kBttnRdy = "BttnRdy";
/// The victory and loss word images, enabled when the match is decided.
inline constexpr const char* kVictory = "Victory";
inline constexpr const char* kLost = "Lost";
/// The advertising service's manager (between-games interstitials).
inline constexpr const char* kAdsManager = "AdsManager";
/// The pause button's canvas object.
inline constexpr const char* kPauseCanvas = "PauseCanvas";
/// A results button that goes on to its own scene instead of retrying the lesson.
inline constexpr const char* kButtonNext = "ButtonNext";
/// A button that always goes back to the home menu.
inline constexpr const char* kReturn = "Return";
}  // namespace tags
namespace objects {
/// The results panel's background, whose animator rises on "Up".
inline constexpr const char* kResultsImageBG = "CanvasResults/Image_Results_BG";
/// The lesson entry canvas, which carries the countdown sound.
inline constexpr const char* kEntryCanvas = "Entry_Canvas";
}  // namespace objects
namespace animparams {
/// Raises the result panels.
inline constexpr const char* kUp = "Up";
}  // namespace animparams
namespace messages {
/// The opponent serve launchers' serve.
inline constexpr const char* kReadying = "Readying";
/// The background-sound switch: the player has entered the game.
inline constexpr const char* kEnteredGame = "enteredGame";
/// The advertising service's between-games interstitial.
inline constexpr const char* kPlayInterstitialAd = "PlayInterstitialAd";
}  // namespace messages
/// Placements of the ad-mediation SDK.
namespace placements {
inline constexpr const char* kMediationInterstitial = "default";
}  // namespace placements
/// Texts a button's child may read to make a scene change go home.
namespace buttontexts {
inline constexpr const char* kExit = "Exit";
inline constexpr const char* kReturn = "Return";
}  // namespace buttontexts

/// Scene flow, home menu, settings, pause and audio: animator parameters, objects found by name
/// or path, and tags of the menu canvases.
namespace animparams {
/// The full-screen fade: 1 fades from black to clear, 2 fades to black, on the trigger.
inline constexpr const char* kBlackOutInt = "BlackOutInt";
inline constexpr const char* kBlackOutTrig = "BlackOutTrig";
inline constexpr int kFadeToClear = 1;
inline constexpr int kFadeToBlack = 2;
/// Menu and loading-page animators.
inline constexpr const char* kMenuInt = "MenuInt";
inline constexpr const char* kMenuTrigger = "MenuTrigger";
inline constexpr const char* kMenuInt2 = "MenuInt2";
inline constexpr const char* kMenuTrigger2 = "MenuTrigger2";
/// The menu camera holder's animator.
inline constexpr const char* kMCamInt = "MCamInt";
inline constexpr const char* kMCamTrig = "MCamTrig";
}  // namespace animparams
namespace objects {
/// The settings canvas of every play scene and the home menu.
inline constexpr const char* kSettingsCanvas = "Canvas";
/// The pause menu, whose animator `AnimatePauseMenu` enables.
inline constexpr const char* kPauseMenuPath = "Pause_Canvas/PauseMenu";
/// The pause menu's canvas object.
inline constexpr const char* kPauseCanvas = "Pause_Canvas";
/// The paddle-visibility manager the pause switches off.
inline constexpr const char* kBatInvisibleManager = "Bat Invisible Manager";
/// The practice clock's countdown text, whose sound the pause holds.
inline constexpr const char* kClockTickText = "CanvasEffects/Text";
}  // namespace objects
namespace tags {
inline constexpr const char* kGameTextII = "GameTextII";
inline constexpr const char* kCanvasRateUs = "CanvasRateUs";
inline constexpr const char* kButtonShop = "ButtonShop";
inline constexpr const char* kSettingsBtnText = "SettingsBtnText";
inline constexpr const char* kLangBttn = "LangBttn";
inline constexpr const char* kBttnsSOM = "BttnsSOM";
inline constexpr const char* kFingerFH = "Finger FH";
}  // namespace tags
namespace scenes {
/// The endless warm-up rally; the home menu's warm-up button loads it once it exists.
inline constexpr const char* kWarmUp = "Stadium_V Zen";
/// The test scene of the settings panel's `gotest`, outside the shipped flow.
inline constexpr const char* kSettingsTest = "2";
}  // namespace scenes
namespace objects {
/// The home menu's canvases; the mode buttons open a mode's canvas by these names once its
/// builder has put it into the scene.
inline constexpr const char* kHomeMenuButtonCanvas = "HomeMenuButtonCanvas";
inline constexpr const char* kQuitCanvas = "QuitCanvas";
inline constexpr const char* kLoadingCanvas = "LoadingCanvas";
inline constexpr const char* kFadeCanvas = "FadeCanvas";
inline constexpr const char* kConsentCanvas = "CanvasConsent";
inline constexpr const char* kLegendsCanvas = "CanvasLegends";
inline constexpr const char* kPracticeCanvas = "CanvasPractice";
inline constexpr const char* kShopCanvas = "CanvasRacket";
inline constexpr const char* kDailyRewardsCanvas = "CanvasOfCalendar";
inline constexpr const char* kQuestsCanvas = "CanvasQuests";
}  // namespace objects
/// Services: advertisements, the sponsor's objects, the rating prompt and the remote message.
namespace tags {
/// The audio source muted while an advertisement plays in the home menu.
inline constexpr const char* kSounds = "Sounds";
/// The sponsor's banner canvas, its 3D plane and the confirmation before leaving the game.
inline constexpr const char* kCanvas1xbetHome = "Canvas1xbetHOME";
inline constexpr const char* k1xbet3dplane = "1xbet3dplane";
inline constexpr const char* kCanvasPre1xbetEntry = "CanvasPre1xbetEntry";
/// The balance counters (home menu) and the lesson result texts (practice).
inline constexpr const char* kTextCash = "TextCash";
inline constexpr const char* kTextCookies = "TextCookies";
/// The fan letter's buttons hidden and its canvas congratulating after a granted letter reward.
inline constexpr const char* kFanLetterButtonsPA1 = "FanLetterButtonsPA1";
inline constexpr const char* kCanvasFanLetter = "CanvasFanLetter";
/// The home gift's effects camera.
inline constexpr const char* kCameraFX = "Camera_FX";
}  // namespace tags
namespace objects {
/// What the home gift hides of the menu.
inline constexpr const char* kHomeMenuButtons = "HomeMenuCanvas 3 Buttons";
inline constexpr const char* kHomeMenuLogo = "HomeMenuCanvas 3 Static/Image_Game_Logo";
}  // namespace objects
namespace placements {
inline constexpr const char* kMediationRewarded = "NEUTRAL";
}  // namespace placements
namespace messages {
/// The lesson result's doubling after a granted rewarded advertisement.
inline constexpr const char* kDoubleCash = "doubleCash";
inline constexpr const char* kDoubleCookies = "doubleCookies";
/// A balance counter shows the current balance at once.
inline constexpr const char* kMannualUpdate = "mannualUpdate";
inline constexpr const char* kTurnOnPanelCongrats = "turnOnPanelCongrats";
}  // namespace messages
namespace layers {
/// The user-interface layer the canvas toggler looks at.
inline constexpr int kUI = 5;
}  // namespace layers

/// The legends ladder: the rung object of a legend scene and the pieces of its menu and entry.
namespace tags {
inline constexpr const char* kLegendsLevel = "LegendsLevel";
}  // namespace tags
namespace objects {
/// The legend scene's entry canvas, its start button (the autoplay bot presses it) and the
/// cut-scene camera.
inline constexpr const char* kLegendEntryCanvas = "CanvasLegendEntry";
inline constexpr const char* kLegendEntryStart = "BttnLegendStart";
inline constexpr const char* kLegendCutSceneCamera = "CutSceneCamera";
/// The fire image of long legend rallies.
inline constexpr const char* kLegendsFire = "CanvasEffects Legends/Fire";
/// The legends menu's start button, name text, arrows and next-legend button.
inline constexpr const char* kLegendsStart = "BttnLegendsStart";
inline constexpr const char* kLegendsName = "TextOpponentName";
inline constexpr const char* kLegendsRight = "BttnLegendsRight";
inline constexpr const char* kLegendsLeft = "BttnLegendsLeft";
inline constexpr const char* kLegendsNext = "BttnLegendsNext";
}  // namespace objects
namespace scenes {
/// Set-up scene showing the legends menu on its own.
inline constexpr const char* kLegendsMenuCheck = "LegendsMenuCheck";
}  // namespace scenes
