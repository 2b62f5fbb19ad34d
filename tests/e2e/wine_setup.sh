#!/usr/bin/env bash
# Starts the Windows corvexa-setup.exe ($CORVEXA_WINE_SETUP_EXE) under Wine
# in the caller's WINEPREFIX, as the end-to-end walk starts the wizard.
exec wine "${CORVEXA_WINE_SETUP_EXE:?names the Windows corvexa-setup.exe}" "$@"
