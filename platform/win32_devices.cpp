// Windows implementation of the platform interface.
// The devices the system knows, their properties and state (the driver
// update of connected devices is in win32_driver.cpp, with the 64-bit
// helper).
// Compiled only for Windows (see platform/CMakeLists.txt; win32_internal.h
// lists the files of this implementation).
#ifdef _WIN32

#include "platform/win32_internal.h"

#include <setupapi.h>
#include <cfgmgr32.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static_assert(sizeof(SP_DEVINFO_DATA) <= sizeof(platform_device), "device record does not fit");

platform_device_set *platform_device_set_open(void)
{
    HDEVINFO set = SetupDiGetClassDevsA(NULL, NULL, NULL, DIGCF_ALLCLASSES);
    if (set == INVALID_HANDLE_VALUE)
        return NULL;
    return (platform_device_set *)set;
}

int platform_device_at(platform_device_set *set, unsigned index, platform_device *device)
{
    SP_DEVINFO_DATA *data = (SP_DEVINFO_DATA *)device;
    memset(device, 0, sizeof *device);
    data->cbSize = sizeof(SP_DEVINFO_DATA);
    return SetupDiEnumDeviceInfo((HDEVINFO)set, index, data) ? 1 : 0;
}

int platform_device_property_read(platform_device_set *set, platform_device *device, int property,
                             void *buffer, unsigned size, unsigned *type, unsigned *length)
{
    DWORD value_type = 0;
    DWORD required = 0;
    BOOL ok = SetupDiGetDeviceRegistryPropertyA((HDEVINFO)set, (SP_DEVINFO_DATA *)device, (DWORD)property,
                                                &value_type, (PBYTE)buffer, size, &required);
    if (type)
        *type = (unsigned)value_type;
    if (length)
        *length = (unsigned)required;
    return ok ? 1 : 0;
}

int platform_device_property_write(platform_device_set *set, platform_device *device, int property,
                                 const void *data, unsigned size)
{
    return SetupDiSetDeviceRegistryPropertyA((HDEVINFO)set, (SP_DEVINFO_DATA *)device, (DWORD)property,
                                             (const BYTE *)data, size) ? 1 : 0;
}

int platform_device_status(platform_device_set *set, platform_device *device, unsigned *status)
{
    (void)set;
    if (!device || !status) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    ULONG node_status = 0;
    ULONG problem = 0;
    CONFIGRET result = CM_Get_DevNode_Status(&node_status, &problem, ((SP_DEVINFO_DATA *)device)->DevInst, 0);
    if (result != CR_SUCCESS && result != CR_NO_SUCH_DEVNODE) {
        // The configuration manager's codes are no system error codes.
        SetLastError(ERROR_GEN_FAILURE);
        return 0;
    }
    *status = (unsigned)result;
    return 1;
}

void platform_device_set_close(platform_device_set *set)
{
    SetupDiDestroyDeviceInfoList((HDEVINFO)set);
}

#endif
