// Encoded strings to and from Cos objects.
#pragma once

#include "common/estr.h"

/// The text form of any object: a string's or stream's bytes, a number's digits, "[array]", ...
CEStr EStrNewFromCosObjImpl(CosObj object);
void EStrSetBytesFromCosObj(_EStrRec* string, CosObj object);

/// Does nothing for a null string or key; raises `kQSErrorNoMemory` for what is no dictionary.
void EStrCosDictPut(CosObj dict, QSAtom key, const _EStrRec* string);
/// None unless the value is a string, and after a raise.
CEStr EStrCosDictGet(CosObj dict, QSAtom key);

/// The whole decoded data of a stream.
std::string getStreamBuff(CosObj stream);
