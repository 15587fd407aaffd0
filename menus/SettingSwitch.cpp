/*
 * Flips one of three stored flags and redraws the switch from what is stored. The setting field
 * selects the getter, setter and caption, so a new setting needs a case in each of those switches.
 */
#include "menus/SettingSwitch.h"

#include "core/PreferenceManager.h"

namespace hg {

void SettingSwitch::Toggle() {
    const bool on = !is_on();
    store(on);
    // Music is the one setting pushed to the audio manager here; without one the flag is still
    // stored.
    if (setting == Setting::Music)
        if (auto* manager = audio.get()) manager->apply_music_switch(on);
    show();
}

bool SettingSwitch::is_on() const {
    switch (setting) {
        case Setting::Sound:
            return PreferenceManager::getSoundStatus();
        case Setting::Music:
            return PreferenceManager::getMusicStatus();
        case Setting::Notification:
            return PreferenceManager::getNotificationStatus();
    }
    return false;
}

void SettingSwitch::store(bool on) const {
    switch (setting) {
        case Setting::Sound:
            PreferenceManager::setSoundStatus(on);
            break;
        case Setting::Music:
            PreferenceManager::setMusicStatus(on);
            break;
        case Setting::Notification:
            PreferenceManager::setNotificationStatus(on);
            break;
    }
}

void SettingSwitch::show() {
    // Read back from the preferences instead of passed in, so start() and Toggle() can share this
    // method and the label follows the stored flag.
    const bool on = is_on();
    if (auto* text = label.get()) text->text = caption() + (on ? ": ON" : ": OFF");
    if (auto* image = look.get()) image->color = on ? on_color : off_color;
}

std::string SettingSwitch::caption() const {
    switch (setting) {
        case Setting::Sound:
            return "SOUND";
        case Setting::Music:
            return "MUSIC";
        case Setting::Notification:
            return "NOTIFICATIONS";
    }
    return "";
}

}  // namespace hg
