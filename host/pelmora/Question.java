package pelmora;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.GridLayout;
import java.awt.RenderingHints;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.KeyStroke;
import javax.swing.SwingConstants;
import javax.swing.SwingUtilities;

/** A dialog with two finger-sized answers. It never holds up the game, and only one is open at a time. */
record Question(String title, String message, String accept, String decline) {
    // Only Swing's thread touches these.
    private static Question lastAsked;
    private static JDialog lastDialog;

    /**
     * Takes the place of any other that is open, since the game acts on the last thing that it asked.
     * {@code onAccept} runs on Swing's thread.
     */
    void ask(Runnable onAccept) {
        SwingUtilities.invokeLater(() -> {
            if (equals(lastAsked) && lastDialog.isDisplayable()) {
                return;
            }
            if (lastDialog != null) {
                lastDialog.dispose();
            }
            lastDialog = show(onAccept);
            lastAsked = this;
        });
    }

    private JDialog show(Runnable onAccept) {
        final JDialog dialog = new JDialog((JDialog) null, title, false);
        final Runnable accepted = () -> {
            dialog.dispose();
            onAccept.run();
        };
        final JPanel answers = new JPanel(new GridLayout(1, 2, 20, 0));
        answers.setOpaque(false);
        answers.add(new Answer(decline, new Color(0x35a3f0), new Color(0x134a91), dialog::dispose));
        answers.add(new Answer(accept, new Color(0xf65a54), new Color(0x9c1f32), accepted));

        final JLabel text = new JLabel(message, SwingConstants.CENTER);
        text.setFont(lettering(message, 22));
        text.setForeground(new Color(0x015986));

        final JPanel content = new JPanel(new BorderLayout(0, 28));
        content.setBackground(new Color(0xe1f2fd));
        content.setBorder(BorderFactory.createEmptyBorder(32, 28, 28, 28));
        content.add(text, BorderLayout.CENTER);
        content.add(answers, BorderLayout.SOUTH);
        // On release, or the game would take the same key coming up for a second request.
        onKey(content, "released ESCAPE", dialog::dispose);
        onKey(content, "released ENTER", accepted);

        dialog.setDefaultCloseOperation(JDialog.DISPOSE_ON_CLOSE);
        dialog.setContentPane(content);
        dialog.setAlwaysOnTop(true);
        dialog.setResizable(false);
        dialog.pack();
        dialog.setLocationRelativeTo(null);
        dialog.setVisible(true);
        return dialog;
    }

    private static void onKey(JComponent component, String key, Runnable action) {
        component.registerKeyboardAction(
            event -> action.run(), KeyStroke.getKeyStroke(key), JComponent.WHEN_IN_FOCUSED_WINDOW);
    }

    /** The game's own typefaces where they can show the text. */
    private static Font lettering(String text, int size) {
        for (String family : new String[] {"Quicksand", "Noto Sans CJK SC"}) {
            final Font font = new Font(family, Font.BOLD, size);
            if (font.canDisplayUpTo(text) < 0) {
                return font;
            }
        }
        return new Font(Font.SANS_SERIF, Font.BOLD, size);
    }

    /** A pill in one of the players' colours. */
    @SuppressWarnings("serial")
    private static final class Answer extends JButton {
        private static final int RIM = 4;

        private final Color edge;

        Answer(String label, Color fill, Color edge, Runnable action) {
            super(label);
            this.edge = edge;
            setFont(lettering(label, 24));
            setForeground(Color.WHITE);
            setBackground(fill);
            setPreferredSize(new Dimension(210, 76));
            setContentAreaFilled(false);
            setBorderPainted(false);
            setFocusPainted(false);
            addActionListener(event -> action.run());
        }

        @Override
        protected void paintComponent(Graphics graphics) {
            final Graphics2D pen = (Graphics2D) graphics.create();
            final int height = getHeight();
            pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
            pen.setColor(edge);
            pen.fillRoundRect(0, 0, getWidth(), height, height, height);
            pen.setColor(getModel().isPressed() ? getBackground().darker() : getBackground());
            pen.fillRoundRect(RIM, RIM, getWidth() - 2 * RIM, height - 3 * RIM, height - 3 * RIM, height - 3 * RIM);
            pen.dispose();
            super.paintComponent(graphics);
        }
    }
}
