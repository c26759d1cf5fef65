/*
 * Registers the header's recordAsCollected as an operation of this behaviour.
 */
#include "game/profile/CollectedOrNotSave.h"

CollectedOrNotSave::CollectedOrNotSave() { TT_OP(CollectedOrNotSave, recordAsCollected); }
