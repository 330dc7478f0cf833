#pragma once

// Sound effects: the files "resolution/<name>.ogg". The shared popups open with
// "RoRestri_cha_missing", act with "RoRestri_dif_spoon" and close with
// "RoRestri_enc_surfing".

// Plays the effect once at full volume when sound is on (LayerSetting::isSoundOn) and
// returns its audio id; with sound off, or for a missing file, plays nothing and returns -1.
int playEffect(const char* name);
