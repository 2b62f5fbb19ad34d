// usb.c
