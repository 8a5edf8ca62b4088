; A part with two configuration words.
; EEPROM orgs stay at even offsets: gpasm puts DE data at byte address 0x4200 + offset,
; and an odd one would split a word into one-byte records.
        list    p=16F88
        include "p16f88.inc"
        __CONFIG _CONFIG1, _CP_OFF & _WDT_OFF & _INTRC_IO & _PWRTE_ON & _MCLRE_ON & _LVP_OFF & _BOREN_OFF
        __CONFIG _CONFIG2, _IESO_OFF & _FCMEN_OFF
        __IDLOCS 0x8800
        org     0
        bsf     STATUS, RP0
        movlw   0x72
        movwf   OSCCON
        bcf     STATUS, RP0
        goto    $
        org     0xFFF
        retlw   0x88
        org     0x2100
        de      "16F88"
        org     0x21FE
        de      0x42
        end
