/*
 * Ties the JSON keys of a level record to ShootLevel's members and looks up the weight of a block
 * value. Fields builds the list through MakeFields on its first call and returns that same list
 * afterwards, so reading many records does not rebuild it.
 */
#include "data/ShootLevel.h"

namespace {

RecordFields<ShootLevel> MakeFields() {
  RecordFields<ShootLevel> fields;
  // Keys must match the JSON exactly, case included. A key left out here is ignored in the data
  // without an error, and its member keeps its default. Fields are read in this order, so the
  // first bad one is reported.
  fields.Field("Level", &ShootLevel::Level)
      .Field("Speedlevel", &ShootLevel::Speedlevel)
      .Field("N2", &ShootLevel::N2)
      .Field("N4", &ShootLevel::N4)
      .Field("N8", &ShootLevel::N8)
      .Field("N16", &ShootLevel::N16)
      .Field("N32", &ShootLevel::N32)
      .Field("N64", &ShootLevel::N64)
      .Field("N128", &ShootLevel::N128)
      .Field("N256", &ShootLevel::N256)
      .Field("N512", &ShootLevel::N512)
      .Field("N1024", &ShootLevel::N1024)
      .Field("N2048", &ShootLevel::N2048)
      .Field("N4096", &ShootLevel::N4096)
      .Field("N8192", &ShootLevel::N8192)
      .Field("Picture", &ShootLevel::Picture)
      .Field("Time", &ShootLevel::Time)
      .Field("type", &ShootLevel::type)
      .Field("detail", &ShootLevel::detail)
      .Field("Reward", &ShootLevel::Reward);
  return fields;
}

}  // namespace

int ShootLevel::WeightOf(int value) const {
  switch (value) {
    case 2: return N2;
    case 4: return N4;
    case 8: return N8;
    case 16: return N16;
    case 32: return N32;
    case 64: return N64;
    case 128: return N128;
    case 256: return N256;
    case 512: return N512;
    case 1024: return N1024;
    case 2048: return N2048;
    case 4096: return N4096;
    case 8192: return N8192;
    default: return 0;
  }
}

const RecordFields<ShootLevel>& ShootLevel::Fields() {
  static const RecordFields<ShootLevel> fields = MakeFields();
  return fields;
}
