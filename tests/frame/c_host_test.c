/* The public headers are valid C, and a C host can link the library and free what it hands out. */
#include <qvsheet/qvplatform.h>
#include <qvsheet/qvsheet.h>

int main(void) {
    FilterInfo info = {.size = sizeof info};
    GetFilterInfo(&info);
    HGLOBAL formats = GetSupportedNumberFormats();
    const int isRight = info.field4 == 1800 && formats != NULL && *(const char16_t*)formats == u'0';
    return isRight && GlobalFree(formats) == NULL ? 0 : 1;
}
