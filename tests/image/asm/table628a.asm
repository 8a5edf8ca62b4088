; A lookup table that spans several records and the last program word of the part.
; EEPROM orgs stay at even offsets: gpasm puts DE data at byte address 0x4200 + offset,
; and an odd one would split a word into one-byte records.
        list    p=16F628A
        include "p16f628a.inc"
        __CONFIG _CP_OFF & _WDT_OFF & _PWRTE_ON & _INTOSC_OSC_NOCLKOUT & _MCLRE_ON & _LVP_OFF & _BOREN_OFF
        __IDLOCS 0xCAFE
        org     0
        movlw   0x07
        movwf   CMCON
        goto    main
        org     0x10
lookup  addwf   PCL, F
        dt      "TESVO 628A table", 0
main    clrw
        call    lookup
        goto    main
        org     0x7FF
        retlw   0x3C
        org     0x2100
        de      "EEPROM", 0
        org     0x217E
        de      0x80
        end
