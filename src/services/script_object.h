// The object `spell` of every script context, and the two order properties of its documents.
#pragma once

#include <quil/script.h>

void QKSSpellerInit(KVContext context, KVObject global);
void QKSSpellerTerm(KVObject global);
