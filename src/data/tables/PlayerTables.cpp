/*
 * Names the columns of the player tables and ties them to row members, which is how SetField turns
 * a header into the address and type to parse into. Renaming a string here therefore means
 * renaming the header in the CSV as well.
 */
#include "data/tables/PlayerTables.h"

namespace tuvo {

void TipsTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("Type", Type).Add("Titlename", Titlename);
    fields.Add("Contentone", Contentone).Add("Contenttwo", Contenttwo).Add("Tipstype", Tipstype);
    fields.Add("Buttoncontent", Buttoncontent);
}

void RoleLvupTable::Describe(Fields& fields) {
    // Rows are indexed by the cell in the first column, whatever its header, so `lv` works as the
    // row id as long as that column comes first in the file.
    fields.Add("lv", lv).Add("needexp", needexp).Add("Type1", Type1);
    fields.Add("ID1", ID1).Add("Name1", Name1).Add("Num1", Num1);
    fields.Add("Icon1", Icon1).Add("Type2", Type2).Add("ID2", ID2);
    fields.Add("Name2", Name2).Add("Num2", Num2).Add("Icon2", Icon2);
    fields.Add("Type3", Type3).Add("ID3", ID3).Add("Name3", Name3);
    fields.Add("Num3", Num3).Add("Icon3", Icon3);
}

void SensitiveWordsTable::Describe(Fields& fields) { fields.Add("Id", Id).Add("content", content); }

void RandomNameTable::Describe(Fields& fields) { fields.Add("Id", Id).Add("content", content); }

void SignInTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("propsId", propsId).Add("propsNum", propsNum);
    fields.Add("iconId", iconId);
}

void ConfigTable::Describe(Fields& fields) { fields.Add("ID", ID).Add("Str", Str).Add("Num", Num); }

void DailyTaskTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("Level", Level).Add("Name", Name);
    fields.Add("Target", Target).Add("TargetNum", TargetNum).Add("Icon", Icon);
}

}  // namespace tuvo
