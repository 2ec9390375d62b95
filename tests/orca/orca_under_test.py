"""Orca, Debian's screen reader, started as its own regression harness starts it: settings of
its own (no speech server, no braille, no sound, no key echo), its main loop entered directly
so that no other Orca of the same user is asked to stop, and every utterance written to a
file, one per line, as Orca hands it to its `speech` logger.

    orca_under_test.py SETTINGS_FOLDER UTTERANCE_FILE
"""

import json
import logging
import os
import sys

settings_folder, utterance_file = sys.argv[1], sys.argv[2]

# Orca reads its settings once, at activation; with none it starts its first-run set-up and
# waits for it for ever.
GENERAL = {
    "firstStart": False,
    "speechServerFactory": None,
    "enableSpeech": True,
    "enableBraille": False,
    "enableBrailleMonitor": False,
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

from orca import orca, settings  # noqa: E402  (Orca's own modules, as Debian installs them)

os.makedirs(settings_folder, exist_ok=True)
conf = os.path.join(settings_folder, "user-settings.conf")
if not os.path.exists(conf):
    general = {name: getattr(settings, name) for name in settings.userCustomizableSettings}
    general.update(GENERAL)
    with open(conf, "w") as f:
        json.dump({"general": general,
                   "profiles": {"default": {"profile": settings.profile, "pronunciations": {},
                                            "keybindings": {}}},
                   "pronunciations": {}, "keybindings": {}}, f, indent=1)

# Every utterance, as Orca logs it for its regression tests ("SPEECH OUTPUT: '...'"), one
# line each, written at once.
handler = logging.FileHandler(utterance_file, mode="w", encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(handler)

manager = orca.getSettingsManager()
manager.activate(settings_folder, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
