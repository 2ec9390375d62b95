"""Orca, Debian's screen reader, started as its own regression harness starts it: settings of
its own (no speech server, braille on without a braille device, no sound, no key echo), its
main loop entered directly so that no other Orca of the same user is asked to stop, and
every utterance and every braille line written to files, one per line, as Orca hands them
to its `speech` and `braille` loggers.

    orca_under_test.py SETTINGS_FOLDER UTTERANCE_FILE BRAILLE_FILE
"""

import json
import logging
import os
import sys

settings_folder, utterance_file, braille_file = sys.argv[1:4]

# Orca reads its settings once, at activation; with none it starts its first-run set-up and
# waits for it for ever.
GENERAL = {
    "firstStart": False,
    "speechServerFactory": None,
    "enableSpeech": True,
    # Orca logs each line it brailles before it looks for a display (BrlAPI): no brltty is
    # needed, and the display is Orca's default, 32 cells. Its monitor, a window, would
    # take the focus.
    "enableBraille": True,
    "enableBrailleMonitor": False,
    "enableContractedBraille": False,
    # A result is flashed for 5 s, then the focus line comes back.
    "enableFlashMessages": True,
    "brailleFlashTime": 5000,
    "flashIsPersistent": False,
    "enableSound": False,
    "enableKeyEcho": False,
    "enableEchoByCharacter": False,
    "enableEchoByWord": False,
    "enableEchoBySentence": False,
    "enableTutorialMessages": False,
    "enableMnemonicSpeaking": False,
    "presentToolTips": False,
    "speakProgressBarUpdates": False,
}

from orca import keybindings, orca, settings  # noqa: E402  (Orca's own modules, as Debian installs them)

# Orca keeps the notifications it has presented; "repeat last notification" presents the
# newest again, and has no key until a user gives it one: Orca+N here, as a user would.
KEYBINDINGS = {
    "repeatLastNotificationMessageHandler": [
        ["n", str(keybindings.defaultModifierMask), str(keybindings.ORCA_MODIFIER_MASK), "1"]],
}

os.makedirs(settings_folder, exist_ok=True)
conf = os.path.join(settings_folder, "user-settings.conf")
if not os.path.exists(conf):
    general = {name: getattr(settings, name) for name in settings.userCustomizableSettings}
    general.update(GENERAL)
    with open(conf, "w") as f:
        json.dump({"general": general,
                   "profiles": {"default": {"profile": settings.profile, "pronunciations": {},
                                            "keybindings": KEYBINDINGS}},
                   "pronunciations": {}, "keybindings": {}}, f, indent=1)

# Every utterance and every braille line, as Orca logs them for its regression tests
# ("SPEECH OUTPUT: '...'", "BRAILLE LINE:  '...'" and the 32 cells shown, "VISIBLE:  '...'"),
# one line each, written at once.
for logger_name, file_name in (("speech", utterance_file), ("braille", braille_file)):
    handler = logging.FileHandler(file_name, mode="w", encoding="utf-8")
    handler.setFormatter(logging.Formatter("%(message)s"))
    logging.getLogger(logger_name).addHandler(handler)

manager = orca.getSettingsManager()
manager.activate(settings_folder, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
