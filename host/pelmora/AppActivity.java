package pelmora;

import java.util.Locale;
import java.util.Objects;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/**
 * The desktop's stand-in for a phone's activity: it loads the game, drives its frames and answers its calls. The game
 * takes no locks, so every native is called on the thread that runs {@link #main}.
 */
public final class AppActivity {
    private static final String USAGE = """
        usage: pelmora [--fullscreen] [--help] [--version]

        A party game for two, face to face over one touch screen.
        Touches and the mouse are fingers; Esc asks whether to quit.""";

    /** What {@link #nativeFrame} answers, in order. */
    private enum Frame { RUNNING, CAME_BACK, CLOSED, FAILED }

    private static final AppActivity ACTIVITY = new AppActivity();

    private final Queue<Runnable> forMainThread = new ConcurrentLinkedQueue<>();
    private final CountDownLatch stopped = new CountDownLatch(1);
    private volatile boolean quitting;

    private static native void nativeStart(String resourceFolder, boolean fullscreen);

    private static native int nativeFrame();

    /** Runs the background hook, which saves, and closes the window. False when the game has failed. */
    private static native boolean nativeStop();

    static native void postNotification(String name);

    static native void nativeSwitchLanguage();

    static native void nativeObtainRewardAdsBonus();

    public static void main(String[] arguments) {
        boolean fullscreen = false;
        for (String argument : arguments) {
            switch (argument) {
                case "--fullscreen" -> fullscreen = true;
                case "--help" -> finish(USAGE, 0);
                case "--version" -> finish("Pelmora " + ACTIVITY.getVersionName(), 0);
                default -> finish("pelmora: unknown option " + argument + "\n" + USAGE, 2);
            }
        }
        try {
            System.loadLibrary("pelmora");
        } catch (UnsatisfiedLinkError error) {
            finish("pelmora: " + error.getMessage(), 1);
        }
        System.exit(ACTIVITY.run(fullscreen) ? 0 : 1);
    }

    private static void finish(String message, int status) {
        (status == 0 ? System.out : System.err).println(message);
        System.exit(status);
    }

    private boolean run(boolean fullscreen) {
        Runtime.getRuntime().addShutdownHook(new Thread(this::quitAndWait));
        try {
            nativeStart(System.getProperty("pelmora.resources", "resources"), fullscreen);
            final Frame[] frames = Frame.values();
            while (!quitting) {
                switch (frames[nativeFrame()]) {
                    case CAME_BACK -> postNotification("DidBecomeActive");
                    case CLOSED, FAILED -> quitting = true;
                    case RUNNING -> { }
                }
                for (Runnable answer; (answer = forMainThread.poll()) != null;) {
                    answer.run();
                }
            }
            return nativeStop();
        } finally {
            stopped.countDown();
        }
    }

    /** SIGTERM and Ctrl-C come here, on a thread of their own, and hold the exit until the game has saved. */
    private void quitAndWait() {
        quitting = true;
        try {
            stopped.await(10, TimeUnit.SECONDS);
        } catch (InterruptedException interruption) {
            Thread.currentThread().interrupt();
        }
    }

    // The game calls what follows by name.

    public static Object getJavaActivity() {
        return ACTIVITY;
    }

    public String getVersionName() {
        return Objects.requireNonNullElse(AppActivity.class.getPackage().getImplementationVersion(), "");
    }

    public void showEndGameDialog() {
        final Question question = switch (Locale.getDefault().getLanguage()) {
            case "zh" -> new Question("退出游戏", "要退出 Pelmora 吗？", "退出", "继续玩");
            case "ja" -> new Question("ゲーム終了", "Pelmora を終了しますか？", "終了", "続ける");
            default -> new Question("Quit Game", "Do you want to leave Pelmora?", "Quit", "Keep playing");
        };
        question.ask(() -> quitting = true);
    }

    /** The game's only alert is the one that confirms a change of language. */
    public void showAlertDialog(String title, String message, String accept, String decline, int kind) {
        new Question(title, message, accept, decline).ask(() -> forMainThread.add(AppActivity::nativeSwitchLanguage));
    }

    // A desktop shows no advertising.

    public boolean isPlayAds_CPP() {
        return false;
    }

    public void showInsertAd() {}

    public void showInsertialAdsPause_CPP() {}

    public void showBannerAds_CPP() {}

    public void hideBannerAds_CPP() {}
}
