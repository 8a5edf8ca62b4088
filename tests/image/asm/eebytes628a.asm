; EEPROM data as gpasm writes it in one-byte and odd-length records: a db of five bytes (one
; record of five bytes) and the last EEPROM byte of the part on its own (two one-byte records).
        list    p=16F628A
        include "p16f628a.inc"
        __CONFIG _CP_OFF & _WDT_OFF & _PWRTE_ON & _INTOSC_OSC_NOCLKOUT & _MCLRE_ON & _LVP_OFF & _BOREN_OFF
        org     0
        goto    $
        org     0x2108
        db      0x55, 0x66, 0x11, 0x22, 0x33
        org     0x217F
        de      0xC3
        end
